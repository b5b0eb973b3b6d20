#include "services/marks/ImplServiceTrv_EvaluationHistorique.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/Type_GenreEvaluation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceEvaluationHistorique, IServiceEvaluationHistorique,
                         DescriptionServiceEvaluationHistorique, cMasqueClientsTrvEtVlm)

TXiEvaluationHistorique& TServiceEvaluationHistorique::Xi() const { return *BaseTrv().XiEvaluationHistorique(); }

void TServiceEvaluationHistorique::CreerSurModele(TypeEvaluationHistorique& AEvaluationHistorique,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AEvaluationHistorique);
}

void TServiceEvaluationHistorique::ModifierSurModele(uint32_t ANumeroEvaluationHistorique,
                                                     TypeEvaluationHistorique& AEvaluationHistorique) {
  TypeEvaluationHistorique copie = AEvaluationHistorique;
  RemplacementSurModele(Xi(), ANumeroEvaluationHistorique, copie);
}

void TServiceEvaluationHistorique::Supprimer(uint32_t ANumeroEvaluationHistorique) {
  SuppressionEnCascade(Xi(), ANumeroEvaluationHistorique, Controle::Supprimable, [&] {
    const TCardinalDynArray liens =
        BaseTrv()
            .XiRelationEvaluationSousItem()
            ->NumerosRelationsDEvaluation(ANumeroEvaluationHistorique, tGE_EvaluationHistorique)
            .VersTableau();
    Service<IServiceRelationEvaluationSousItem>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_EvaluationHistorique_Operations.inc"
