#include "services/marks/ImplServiceTrv_RelationEvaluationSousItem.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Eleve.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEvaluationSousItem, IServiceRelationEvaluationSousItem,
                         DescriptionServiceRelationEvaluationSousItem, cMasqueClientsTrvEtVlm)

TXiRelationEvaluationSousItem& TServiceRelationEvaluationSousItem::Xi() const {
  return *BaseTrv().XiRelationEvaluationSousItem();
}

uint32_t TServiceRelationEvaluationSousItem::CreationEtDefauts(TypeGenreEvaluation AGenreEvaluation,
                                                               uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                                                               uint32_t ANumeroCompetence) {
  const uint32_t cree = CreationInitialisee(Xi(), [&](TypeRelationEvaluationSousItem& ARelation) {
    ARelation.GenreEvaluation = AGenreEvaluation;
    ARelation.NumeroEvaluation = ANumeroEvaluation;
    ARelation.NumeroSousItem = ANumeroSousItem;
    ARelation.NumeroCompetence = ANumeroCompetence;
  });
  if (AGenreEvaluation == tGE_Evaluation) PostTraitementSurAcquisParDefaut(AGenreEvaluation, ANumeroEvaluation, cree);
  return cree;
}

void TServiceRelationEvaluationSousItem::CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation,
                                                           uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                                                           uint32_t& ANumeroCree) {
  ANumeroCree = CreationEtDefauts(AGenreEvaluation, ANumeroEvaluation, ANumeroSousItem, 0);
}

void TServiceRelationEvaluationSousItem::CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation,
                                                             uint32_t ANumeroEvaluation, uint32_t ANumeroCompetence,
                                                             uint32_t& ANumeroCree) {
  ANumeroCree = CreationEtDefauts(AGenreEvaluation, ANumeroEvaluation, 0, ANumeroCompetence);
}

void TServiceRelationEvaluationSousItem::CreerListe(
    const TTypeRelationEvaluationSousItemDynArray& ATableauRelationsEvaluationSousItem) {
  for (const TypeRelationEvaluationSousItem& relation : ATableauRelationsEvaluationSousItem) {
    TypeRelationEvaluationSousItem ligne = relation;
    // A row the table declines stops the list as a refused one does, rather
    // than being passed over in silence.
    const uint32_t cree = Creation(Xi(), ligne);
    if (relation.GenreEvaluation == tGE_Evaluation)
      PostTraitementSurAcquisParDefaut(tGE_Evaluation, relation.NumeroEvaluation, cree);
  }
}

void TServiceRelationEvaluationSousItem::PostTraitementSurAcquisParDefaut(TypeGenreEvaluation AGenreEvaluation,
                                                                          uint32_t ANumeroEvaluation,
                                                                          uint32_t ANumeroRelationESI) {
  if (AGenreEvaluation != tGE_Evaluation || ANumeroEvaluation == 0) return;
  TBaseXiTrv& base = BaseTrv();
  TXiEvaluation& evaluations = *base.XiEvaluation();
  TypeEvaluation evaluation;
  evaluations.LireArticle(ANumeroEvaluation, evaluation);
  if (!evaluation.AcquiseParDefaut) return;

  const TDynArray<uint32_t> items =
      ANumeroRelationESI != 0 ? TDynArray<uint32_t>{ANumeroRelationESI}
                              : Xi().NumerosRelationsDEvaluation(ANumeroEvaluation, tGE_Evaluation).VersTableau();
  if (items.Length() == 0) return;

  TypeEnsembleCardinal eleves;
  const TDateTime jour = evaluation.DateValidation;
  if (const uint32_t classe = evaluations.NumeroClasseDEvaluation(ANumeroEvaluation); classe != 0)
    base.RequetesEleve()->ElevesDeClasse(classe, eleves, jour, jour);
  else if (const uint32_t groupe = evaluations.NumeroGroupeDEvaluation(ANumeroEvaluation); groupe != 0)
    base.RequetesEleve()->ElevesDeGroupe(groupe, 0, jour, jour, eleves);

  TXiRelationEvaluationEleve& niveaux = *base.XiRelationEvaluationEleve();
  const uint32_t acquis = base.XiNiveauDAcquisition()->NumeroNiveauAcquis();
  const TDateTime date = base.ParametresAnnee()->BornerDate(Date());
  std::vector<TypeRelationEvaluationEleve> lignes;
  for (const uint32_t item : items) {
    for (const uint32_t eleve : eleves.VersTableau()) {
      if (niveaux.NumeroRelation(item, eleve) != 0) continue;
      TypeRelationEvaluationEleve ligne;
      niveaux.InitialiserArticle(ligne);
      ligne.NumeroRelationEvaluationSousItem = item;
      ligne.NumeroEleve = eleve;
      ligne.NumeroNiveauDAcquisition = acquis;
      ligne.DateEvaluation = date;
      ligne.Observation = Chaine();
      lignes.push_back(ligne);
    }
  }
  if (lignes.empty()) return;
  const TTypeRelationEvaluationEleveDynArray tableau(lignes.data(), static_cast<int32_t>(lignes.size()));
  Service<IServiceRelationEvaluationEleve>()->CreerListe(tableau);
}

void TServiceRelationEvaluationSousItem::Supprimer(uint32_t ANumeroRelationEvaluationSousItem) {
  SuppressionEnCascade(Xi(), ANumeroRelationEvaluationSousItem, Controle::Supprimable, [&] {
    const TDynArray<uint32_t> niveaux = BaseTrv()
                                            .XiRelationEvaluationEleve()
                                            ->NumerosRelationsDeRelationEvaluation(ANumeroRelationEvaluationSousItem)
                                            .VersTableau();
    Service<IServiceRelationEvaluationEleve>()->SupprimerTableau(niveaux, OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceRelationEvaluationSousItem::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsEvaluationSousItem, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsEvaluationSousItem,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
