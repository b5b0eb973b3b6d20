#include "services/marks/ImplServiceTrv_Competence.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Competence.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_SousItem.h"
#include "tables/marks/Type_GenreEvaluation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceCompetence, IServiceCompetence, DescriptionServiceCompetence, cMasqueClientsTrvEtVlm)

TXiCompetence& TServiceCompetence::Xi() const { return *BaseTrv().XiCompetence(); }

void TServiceCompetence::CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ACompetence);
}

void TServiceCompetence::Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre, const Chaine& ALibelle,
                               const Chaine& AIdCompetence, bool ADepuisXML, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeCompetence& ACompetence) {
    ACompetence.NumeroElementPilierDeCompetence = ANumeroElementPilierDeCompetence;
    ACompetence.Ordre = AOrdre;
    ACompetence.Libelle = ALibelle;
    ACompetence.IdCompetence = AIdCompetence;
    ACompetence.DepuisXML = ADepuisXML;
  });
}

void TServiceCompetence::ModifierSurModele(uint32_t ANumeroCompetence, TypeCompetence& ACompetence) {
  TypeCompetence copie = ACompetence;
  DansTransaction([&] {
    // Every row read before anything moves: an absent one leaves all as it
    // was.
    TypeCompetence stockee;
    Xi().LireArticle(ANumeroCompetence, stockee);
    TXiElementPilierDeCompetence& elements = *BaseTrv().XiElementPilierDeCompetence();
    TypeElementPilierDeCompetence nouvel;
    elements.LireArticle(copie.NumeroElementPilierDeCompetence, nouvel);
    TypeElementPilierDeCompetence ancien;
    elements.LireArticle(stockee.NumeroElementPilierDeCompetence, ancien);
    if (nouvel.NumeroPilierDeCompetence != ancien.NumeroPilierDeCompetence)
      DeplacerResultats(ANumeroCompetence, nouvel.NumeroPilierDeCompetence, nouvel.NumeroPalier);
    copie.Ident = stockee.Ident;
    Ecriture(Xi(), ANumeroCompetence, copie);
  });
}

void TServiceCompetence::DeplacerResultats(uint32_t ANumeroCompetence, uint32_t ANumeroPilier, uint32_t ANumeroPalier) {
  TXiRelationEleveCompetence& resultats = *BaseTrv().XiRelationEleveCompetence();
  TXiRelationElevePilierDeCompetence& lignesPilier = *BaseTrv().XiRelationElevePilierDeCompetence();
  const TCardinalDynArray numeros = resultats.NumerosRelationsDeCompetence(ANumeroCompetence).VersTableau();
  for (const uint32_t numero : numeros) {
    TypeRelationEleveCompetence resultat;
    resultats.LireArticle(numero, resultat);
    TypeRelationElevePilierDeCompetence ancienne;
    lignesPilier.LireArticle(resultat.NumeroRelationElevePilier, ancienne);
    uint32_t nouvelle =
        lignesPilier.NumeroRelation(resultat.NumeroEleve, ANumeroPilier, ANumeroPalier, ancienne.NumeroService);
    if (nouvelle == 0) {
      const IPtr<IServiceRelationElevePilierDeCompetence> service = Service<IServiceRelationElevePilierDeCompetence>();
      service->Creer(resultat.NumeroEleve, ANumeroPilier, ANumeroPalier, ancienne.NumeroService, nouvelle);
      service->ModifierNiveauDAcquisition(nouvelle, ancienne.NumeroNiveauDAcquisition);
    }
    Service<IServiceRelationEleveCompetence>()->ModifierNumeroRelElevePilier(numero, nouvelle);
  }
}

void TServiceCompetence::EchangerOrdre(uint32_t ANumeroCompetenceA, uint32_t ANumeroCompetenceB) {
  DansTransaction([&] { EchangeDOrdres(Xi(), ANumeroCompetenceA, ANumeroCompetenceB); });
}

void TServiceCompetence::SupprimerLiensEvaluations(uint32_t ANumeroCompetence) {
  TXiRelationEvaluationSousItem& liens = *BaseTrv().XiRelationEvaluationSousItem();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeCompetence(ANumeroCompetence);
  if (numeros.Count() == 0) return;
  const TypeListeCardinal evaluations = liens.NumerosEvaluationsDeRelations(tGE_Evaluation, numeros);
  const TypeListeCardinal historiques = liens.NumerosEvaluationsDeRelations(tGE_EvaluationHistorique, numeros);
  Service<IServiceRelationEvaluationSousItem>()->SupprimerTableau(numeros.VersTableau(), OOT_AnnulerSiErreur);
  const TRequetesCompetence& requetes = *BaseTrv().RequetesCompetence();
  TypeListeCardinal sansLien;
  requetes.EvaluationsSansLien(tGE_Evaluation, evaluations, evaluations.Count() - 1, sansLien);
  Service<IServiceEvaluation>()->SupprimerTableau(sansLien.VersTableau(), OOT_AnnulerSiErreur);
  requetes.EvaluationsSansLien(tGE_EvaluationHistorique, historiques, historiques.Count() - 1, sansLien);
  Service<IServiceEvaluationHistorique>()->SupprimerTableau(sansLien.VersTableau(), OOT_AnnulerSiErreur);
}

void TServiceCompetence::Supprimer(uint32_t ANumeroCompetence) {
  Verifier(&Xi(), ANumeroCompetence, Controle::Supprimable);
  DansTransaction([&] {
    const TCardinalDynArray sousItems = BaseTrv().XiSousItem()->NumerosSousItemsDeCompetence(ANumeroCompetence);
    for (const uint32_t sousItem : sousItems) Service<IServiceSousItem>()->Supprimer(sousItem);
    Service<IServiceRelationEleveCompetence>()->SupprimerTableau(
        BaseTrv().XiRelationEleveCompetence()->NumerosRelationsDeCompetence(ANumeroCompetence).VersTableau(),
        OOT_AnnulerSiErreur);
    SupprimerLiensEvaluations(ANumeroCompetence);
    TypeCompetence competence;
    Xi().LireArticle(ANumeroCompetence, competence);
    Suppression(Xi(), ANumeroCompetence, Controle::Aucun);
    Renumeroter(competence.NumeroElementPilierDeCompetence);
  });
}

void TServiceCompetence::Renumeroter(uint32_t ANumeroElement) {
  const TCardinalDynArray competences = Xi().NumerosCompetencesDElement(ANumeroElement);
  int32_t ordre = 0;
  for (const uint32_t numero : competences) {
    TypeCompetence competence;
    Xi().LireArticle(numero, competence);
    competence.Ordre = ++ordre;
    Ecriture(Xi(), numero, competence);
  }
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Competence_Operations.inc"
