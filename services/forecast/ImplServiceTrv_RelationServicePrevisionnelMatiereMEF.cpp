#include "services/forecast/ImplServiceTrv_RelationServicePrevisionnelMatiereMEF.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationServicePrevisionnelMatiereMEF, IServiceRelationServicePrevisionnelMatiereMEF,
                         DescriptionServiceRelationServicePrevisionnelMatiereMEF, cMasqueClientsTrvEtVlm)

TXiRelationServicePrevisionnelMatiereMEF& TServiceRelationServicePrevisionnelMatiereMEF::Xi() const {
  return *BaseTrv().XiRelationServicePrevisionnelMatiereMEF();
}

void TServiceRelationServicePrevisionnelMatiereMEF::Creer(uint32_t ANumeroServicePrev,
                                                          uint32_t ANumeroRelationMatiereMEF, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationServicePrevisionnelMatiereMEF& ALien) {
    ALien.NumeroServicePrev = ANumeroServicePrev;
    ALien.NumeroRelationMatiereMEF = ANumeroRelationMatiereMEF;
  });
}

void TServiceRelationServicePrevisionnelMatiereMEF::ModifierServicePrev(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroService) {
  BaseTrv().XiServicePrevisionnel()->VerifierArticleExiste(ANumeroService, false);
  ModificationChamp(Xi(), ANumeroRelationServicePrevisionnelMatiereMEF,
                    &TypeRelationServicePrevisionnelMatiereMEF::NumeroServicePrev, ANumeroService);
}

void TServiceRelationServicePrevisionnelMatiereMEF::ModifierRelationMatiereMEF(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroRelationMatiereMEF) {
  BaseTrv().XiRelationMatiereMEF()->VerifierArticleExiste(ANumeroRelationMatiereMEF, false);
  ModificationChamp(Xi(), ANumeroRelationServicePrevisionnelMatiereMEF,
                    &TypeRelationServicePrevisionnelMatiereMEF::NumeroRelationMatiereMEF, ANumeroRelationMatiereMEF);
}

void TServiceRelationServicePrevisionnelMatiereMEF::Supprimer(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF) {
  Suppression(Xi(), ANumeroRelationServicePrevisionnelMatiereMEF, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF_Operations.inc"
