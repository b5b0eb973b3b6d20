#include "services/people/ImplServiceTrv_RelationProfessionSituation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"
#include "tables/people/TableTrv_Situation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProfessionSituation, IServiceRelationProfessionSituation,
                         DescriptionServiceRelationProfessionSituation, cMasqueClientsTrvEtVlm)

TXiRelationProfessionSituation& TServiceRelationProfessionSituation::Xi() const {
  return *BaseTrv().XiRelationProfessionSituation();
}

void TServiceRelationProfessionSituation::Creer(uint32_t ANumeroSituation, uint32_t ANumeroProfession,
                                                uint32_t& ANumeroCree) {
  BaseTrv().XiSituation()->VerifierArticleExiste(ANumeroSituation, false);
  BaseTrv().XiProfession()->VerifierArticleExiste(ANumeroProfession, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProfessionSituation& ARelation) {
    ARelation.NumeroSituation = ANumeroSituation;
    ARelation.NumeroProfession = ANumeroProfession;
  });
}

void TServiceRelationProfessionSituation::Supprimer(uint32_t ANumeroRelationProfessionSituation) {
  Suppression(Xi(), ANumeroRelationProfessionSituation, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationProfessionSituation_Operations.inc"
