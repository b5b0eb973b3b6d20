#include "services/marks/ImplServiceTrv_RelationEleveService.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEleveService, IServiceRelationEleveService,
                         DescriptionServiceRelationEleveService, cMasqueClientsTrvEtVlm)

TXiRelationEleveService& TServiceRelationEleveService::Xi() const { return *BaseTrv().XiRelationEleveService(); }

void TServiceRelationEleveService::Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService,
                                         uint16_t ABonus, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiRelationPeriodeNotationService()->VerifierArticleExiste(ANumeroRelationPeriodeNotationService, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEleveService& ARelation) {
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    ARelation.Bonus = ABonus;
  });
}

void TServiceRelationEleveService::ModifierRelationPeriodeNotationService(
    uint32_t ANumeroRelationEleveService, uint32_t ANumeroRelationPeriodeNotationService) {
  BaseTrv().XiRelationPeriodeNotationService()->VerifierArticleExiste(ANumeroRelationPeriodeNotationService, false);
  ModificationChampSansControle(Xi(), ANumeroRelationEleveService,
                                &TypeRelationEleveService::NumeroRelationPeriodeNotationService,
                                ANumeroRelationPeriodeNotationService);
}

void TServiceRelationEleveService::Supprimer(uint32_t ANumeroRelationEleveService) {
  Suppression(Xi(), ANumeroRelationEleveService, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationEleveService_Operations.inc"
