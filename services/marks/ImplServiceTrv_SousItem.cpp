#include "services/marks/ImplServiceTrv_SousItem.h"

#include <limits>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Competence.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_SousItem.h"
#include "tables/marks/Type_GenreEvaluation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSousItem, IServiceSousItem, DescriptionServiceSousItem, cMasqueClientsTrvEtVlm)

TXiSousItem& TServiceSousItem::Xi() const { return *BaseTrv().XiSousItem(); }

void TServiceSousItem::CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASousItem);
}

void TServiceSousItem::Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) {
  TypeSousItem copie = ASousItem;
  RemplacementSurModele(Xi(), ANumeroSousItem, copie);
}

void TServiceSousItem::EchangerOrdre(uint32_t ANumeroSousItemA, uint32_t ANumeroSousItemB) {
  // The parking order is one no sub-item is ever given, -1 included.
  DansTransaction([&] {
    EchangeDOrdresChamp(Xi(), ANumeroSousItemA, ANumeroSousItemB, &TypeSousItem::Ordre,
                        std::numeric_limits<int32_t>::min());
  });
}

void TServiceSousItem::SupprimerLiensEvaluations(uint32_t ANumeroSousItem) {
  TXiRelationEvaluationSousItem& liens = *BaseTrv().XiRelationEvaluationSousItem();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeSousItem(ANumeroSousItem);
  if (numeros.Count() == 0) return;
  // A link that names no evaluation leaves none to delete.
  TypeListeCardinal evaluations = liens.NumerosEvaluationsDeRelations(tGE_Evaluation, numeros);
  evaluations.EnleverTous(0);
  TypeListeCardinal historiques = liens.NumerosEvaluationsDeRelations(tGE_EvaluationHistorique, numeros);
  historiques.EnleverTous(0);
  Service<IServiceRelationEvaluationSousItem>()->SupprimerTableau(numeros.VersTableau(), OOT_AnnulerSiErreur);
  const TRequetesCompetence& requetes = *BaseTrv().RequetesCompetence();
  TypeListeCardinal sansLien;
  if (evaluations.Count() > 0) {
    requetes.EvaluationsSansLien(tGE_Evaluation, evaluations, evaluations.Count() - 1, sansLien);
    Service<IServiceEvaluation>()->SupprimerTableau(sansLien.VersTableau(), OOT_AnnulerSiErreur);
  }
  if (historiques.Count() > 0) {
    requetes.EvaluationsSansLien(tGE_EvaluationHistorique, historiques, historiques.Count() - 1, sansLien);
    Service<IServiceEvaluationHistorique>()->SupprimerTableau(sansLien.VersTableau(), OOT_AnnulerSiErreur);
  }
}

void TServiceSousItem::Supprimer(uint32_t ANumeroSousItem) {
  Verifier(&Xi(), ANumeroSousItem, Controle::Supprimable);
  DansTransaction([&] {
    Service<IServiceRelationEleveSousItem>()->SupprimerTableau(
        BaseTrv().XiRelationEleveSousItem()->NumerosRelationsDeSousItem(ANumeroSousItem).VersTableau(),
        OOT_AnnulerSiErreur);
    SupprimerLiensEvaluations(ANumeroSousItem);
    TypeSousItem sousItem;
    Xi().LireArticle(ANumeroSousItem, sousItem);
    Suppression(Xi(), ANumeroSousItem, Controle::Aucun);
    RenumeroterOrdres(sousItem.NumeroCompetence);
  });
}

void TServiceSousItem::RenumeroterOrdres(uint32_t ANumeroCompetence) {
  const TCardinalDynArray sousItems = Xi().NumerosSousItemsDeCompetence(ANumeroCompetence);
  int32_t ordre = 0;
  for (const uint32_t numero : sousItems) {
    TypeSousItem sousItem;
    Xi().LireArticle(numero, sousItem);
    sousItem.Ordre = ++ordre;
    Ecriture(Xi(), numero, sousItem);
  }
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SousItem_Operations.inc"
