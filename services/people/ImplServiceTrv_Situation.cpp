#include "services/people/ImplServiceTrv_Situation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationProfessionSituation.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/people/TableTrv_Situation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSituation, IServiceSituation, DescriptionServiceSituation, cMasqueClientsTrvEtVlm)

TXiSituation& TServiceSituation::Xi() const { return *BaseTrv().XiSituation(); }

void TServiceSituation::CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASituation);
}

void TServiceSituation::Creer(const Chaine& ALibelleLong, const Chaine& ALibelleCourt, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSituation& ASituation) {
    ASituation.LibelleLong = ALibelleLong;
    ASituation.LibelleCourt = ALibelleCourt;
  });
}

void TServiceSituation::Supprimer(uint32_t ANumeroSituation) {
  SuppressionEnCascade(Xi(), ANumeroSituation, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceRelationProfessionSituation>()->SupprimerTableau(
        base.XiRelationProfessionSituation()->GetRelationsDeSituation(ANumeroSituation).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceResponsable>()->ModifierSituationTableau(
        base.XiResponsable()->GetResponsablesDeSituation(ANumeroSituation).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceResponsableGEP>()->ModifierSituationTableau(
        base.XiResponsableGEP()->NumerosResponsablesDeSituation(ANumeroSituation).VersTableau(), 0,
        OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Situation_Operations.inc"
