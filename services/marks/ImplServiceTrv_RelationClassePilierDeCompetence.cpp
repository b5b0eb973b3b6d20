#include "services/marks/ImplServiceTrv_RelationClassePilierDeCompetence.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_CompetenceEleve.h"
#include "queries/Requetes_Eleve.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationClassePilierDeCompetence, IServiceRelationClassePilierDeCompetence,
                         DescriptionServiceRelationClassePilierDeCompetence, cMasqueClientsTrvEtVlm)

TXiRelationClassePilierDeCompetence& TServiceRelationClassePilierDeCompetence::Xi() const {
  return *BaseTrv().XiRelationClassePilierDeCompetence();
}

TypeEnsembleCardinal TServiceRelationClassePilierDeCompetence::ElevesDeClasse(uint32_t ANumeroClasse) const {
  TypeEnsembleCardinal eleves;
  BaseTrv().RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(ANumeroClasse, eleves);
  return eleves;
}

void TServiceRelationClassePilierDeCompetence::Creer(uint32_t ANumeroClasse, uint32_t ANumeroPilierDeCompetence,
                                                     uint32_t ANumeroPalier, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  base.XiPilierDeCompetence()->VerifierArticleExiste(ANumeroPilierDeCompetence, false);
  base.XiPalier()->VerifierArticleExiste(ANumeroPalier, false);
  // One transaction, so that a pupil's link refused takes back the class's
  // link and the pupils' links made before it: the class never keeps a
  // pillar that only some of its pupils received.
  uint32_t cree = 0;
  DansTransaction([&] {
    cree = CreationInitialisee(Xi(), [&](TypeRelationClassePilierDeCompetence& ARelation) {
      ARelation.NumeroClasse = ANumeroClasse;
      ARelation.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
      ARelation.NumeroPalier = ANumeroPalier;
    });
    TXiRelationElevePilierDeCompetence& liensEleves = *base.XiRelationElevePilierDeCompetence();
    const TypeEnsembleCardinal eleves = ElevesDeClasse(ANumeroClasse);
    for (int32_t i = 0; i < eleves.Count(); ++i) {
      const uint32_t eleve = eleves.Element(i);
      TypeListeCardinal services;
      base.RequetesCompetenceEleve()->ServicesEvaluesDEleve(ANumeroPilierDeCompetence, eleve, services);
      for (int32_t j = 0; j < services.Count(); ++j) {
        const uint32_t service = services.Element(j);
        if (liensEleves.NumeroRelation(eleve, ANumeroPilierDeCompetence, ANumeroPalier, service) != 0) continue;
        uint32_t lien = 0;
        Service<IServiceRelationElevePilierDeCompetence>()->Creer(eleve, ANumeroPilierDeCompetence, ANumeroPalier,
                                                                  service, lien);
      }
    }
  });
  ANumeroCree = cree;
}

void TServiceRelationClassePilierDeCompetence::Supprimer(uint32_t ANumeroRelationClassePilierDeCompetence) {
  DansTransaction([&] {
    TypeRelationClassePilierDeCompetence relation;
    Xi().LireArticle(ANumeroRelationClassePilierDeCompetence, relation);
    TXiRelationElevePilierDeCompetence& liensEleves = *BaseTrv().XiRelationElevePilierDeCompetence();
    const TypeEnsembleCardinal eleves = ElevesDeClasse(relation.NumeroClasse);
    TypeListeCardinal liens;
    for (int32_t i = 0; i < eleves.Count(); ++i)
      liens.AjouterListe(liensEleves.NumerosRelationsDElevePilierPalier(
          eleves.Element(i), relation.NumeroPilierDeCompetence, relation.NumeroPalier));
    if (liens.Count() != 0)
      Service<IServiceRelationElevePilierDeCompetence>()->SupprimerTableau(liens.VersTableau(), OOT_AnnulerSiErreur);
    SupprimerEvaluationsCourantes(relation);
    SupprimerEvaluationsHistoriques(relation);
    if (!Xi().Supprimer(ANumeroRelationClassePilierDeCompetence)) LeverResultatArticleParDefaut(&Xi());
  });
}

void TServiceRelationClassePilierDeCompetence::SupprimerEvaluationsCourantes(
    const TypeRelationClassePilierDeCompetence& ARelation) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationEvaluationSousItem& liensEvaluations = *base.XiRelationEvaluationSousItem();
  const TypeListeCardinal liens = liensEvaluations.NumerosRelationsDeClassePilierPalier(
      ARelation.NumeroClasse, ARelation.NumeroPilierDeCompetence, ARelation.NumeroPalier);
  if (liens.Count() == 0) return;
  const TypeListeCardinal evaluations = liensEvaluations.NumerosEvaluationsDeRelations(tGE_Evaluation, liens);
  Service<IServiceRelationEvaluationSousItem>()->SupprimerTableau(liens.VersTableau(), OOT_AnnulerSiErreur);
  TypeListeCardinal orphelines;
  base.RequetesCompetence()->EvaluationsSansLien(tGE_Evaluation, evaluations, evaluations.Count() - 1, orphelines);
  if (orphelines.Count() != 0)
    Service<IServiceEvaluation>()->SupprimerTableau(orphelines.VersTableau(), OOT_AnnulerSiErreur);
}

void TServiceRelationClassePilierDeCompetence::SupprimerEvaluationsHistoriques(
    const TypeRelationClassePilierDeCompetence& ARelation) {
  TBaseXiTrv& base = BaseTrv();
  TRequetesCompetence& requetes = *base.RequetesCompetence();
  TXiRelationEvaluationSousItem& liensEvaluations = *base.XiRelationEvaluationSousItem();
  const uint32_t pilier = ARelation.NumeroPilierDeCompetence;
  const uint32_t palier = ARelation.NumeroPalier;
  TypeEnsembleCardinal liens;
  requetes.LiensDePilierAvecResultats(ARelation.NumeroClasse, pilier, palier, liens);
  TypeListeCardinal aSupprimer;
  TypeListeCardinal candidates;
  TypeEnsembleCardinal resultats;
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const uint32_t lien = liens.Element(i);
    TypeEnsembleCardinal classes;
    requetes.ClassesDeResultats(lien, pilier, palier, classes);
    if (classes.Count() == 1) {
      aSupprimer.Ajouter(lien);
      const uint32_t evaluation = liensEvaluations.NumeroEvaluationDeRelation(lien);
      if (!candidates.Contient(evaluation)) candidates.Ajouter(evaluation);
    } else {
      TypeEnsembleCardinal resultatsClasse;
      requetes.ResultatsDePilier(ARelation.NumeroClasse, pilier, palier, resultatsClasse);
      resultats.Union(resultatsClasse);
    }
  }
  // The results on the links deleted here go with their links: asked to
  // delete them again, the pupils' results service would refuse the whole
  // deletion.
  TXiRelationEvaluationEleve& liensEleves = *base.XiRelationEvaluationEleve();
  TypeListeCardinal resultatsRestants;
  for (int32_t i = 0; i < resultats.Count(); ++i) {
    const uint32_t resultat = resultats.Element(i);
    if (!aSupprimer.Contient(RecordDe(liensEleves, resultat).NumeroRelationEvaluationSousItem))
      resultatsRestants.Ajouter(resultat);
  }
  if (aSupprimer.Count() != 0)
    Service<IServiceRelationEvaluationSousItem>()->SupprimerTableau(aSupprimer.VersTableau(), OOT_AnnulerSiErreur);
  TypeListeCardinal orphelines;
  requetes.EvaluationsSansLien(tGE_EvaluationHistorique, candidates, candidates.Count() - 1, orphelines);
  if (orphelines.Count() != 0)
    Service<IServiceEvaluationHistorique>()->SupprimerTableau(orphelines.VersTableau(), OOT_AnnulerSiErreur);
  if (resultatsRestants.Count() != 0)
    Service<IServiceRelationEvaluationEleve>()->SupprimerTableau(resultatsRestants.VersTableau(),
                                                                 OOT_AnnulerSiErreur);
}

IPtr<IResultat> TServiceRelationClassePilierDeCompetence::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsClassePilierDeCompetence, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(),
                          ATableauRelationsClassePilierDeCompetence, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
