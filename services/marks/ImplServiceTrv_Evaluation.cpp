#include "services/marks/ImplServiceTrv_Evaluation.h"

#include <utility>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/Type_GenreEvaluation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceEvaluation, IServiceEvaluation, DescriptionServiceEvaluation, cMasqueClientsTrvEtVlm)

TXiEvaluation& TServiceEvaluation::Xi() const { return *BaseTrv().XiEvaluation(); }

template <class TRemplir>
uint32_t TServiceEvaluation::CreerAvecGUIDUnique(TRemplir&& ARemplir) {
  TypeEvaluation evaluation;
  Xi().InitialiserArticle(evaluation);
  std::forward<TRemplir>(ARemplir)(evaluation);
  Xi().RendreGUIDUnique(0, evaluation);
  return Creation(Xi(), evaluation);
}

void TServiceEvaluation::CreerSurModele(TypeEvaluation& AEvaluation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AEvaluation);
}

void TServiceEvaluation::CreerDeProfesseur(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                           uint32_t ANumeroService, const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerAvecGUIDUnique([&](TypeEvaluation& AEvaluation) {
    AEvaluation.GenreIndividu = AGenreIndividu;
    AEvaluation.NumeroIndividu = ANumeroIndividu;
    AEvaluation.NumeroService = ANumeroService;
    AEvaluation.Libelle = ALibelle;
  });
}

void TServiceEvaluation::CreerDePersonnel(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                          TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                          uint32_t ANumeroMatiere, const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerAvecGUIDUnique([&](TypeEvaluation& AEvaluation) {
    AEvaluation.GenreIndividu = AGenreIndividu;
    AEvaluation.NumeroIndividu = ANumeroIndividu;
    AEvaluation.GenreRessource = AGenreRessource;
    AEvaluation.NumeroRessource = ANumeroRessource;
    AEvaluation.NumeroMatiere = ANumeroMatiere;
    AEvaluation.Libelle = ALibelle;
  });
}

void TServiceEvaluation::ModifierAcquiseParDefaut(uint32_t ANumeroEvaluation, bool AAcquiseParDefaut) {
  bool ancienne = false;
  Modification(Xi(), ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
    ancienne = AEvaluation.AcquiseParDefaut;
    AEvaluation.AcquiseParDefaut = AAcquiseParDefaut;
  });
  if (AAcquiseParDefaut && !ancienne)
    Service<IServiceRelationEvaluationSousItem>()->PostTraitementSurAcquisParDefaut(tGE_Evaluation, ANumeroEvaluation,
                                                                                    0);
}

void TServiceEvaluation::ModifierServiceLVE(uint32_t ANumeroEvaluation, uint32_t ANumeroServiceLVE) {
  TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroEvaluation);
  TypeEvaluation evaluation;
  Xi().LireArticle(ANumeroEvaluation, evaluation);
  if (evaluation.GenreIndividu != tGI_Personnel) return;
  evaluation.NumeroService = ANumeroServiceLVE;
  Ecriture(Xi(), ANumeroEvaluation, evaluation);
}

void TServiceEvaluation::Supprimer(uint32_t ANumeroEvaluation) {
  SuppressionEnCascade(Xi(), ANumeroEvaluation, Controle::Supprimable, [&] {
    const TCardinalDynArray liens = BaseTrv()
                                        .XiRelationEvaluationSousItem()
                                        ->NumerosRelationsDEvaluation(ANumeroEvaluation, tGE_Evaluation)
                                        .VersTableau();
    Service<IServiceRelationEvaluationSousItem>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Evaluation_Operations.inc"
