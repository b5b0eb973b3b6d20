#include "services/forecast/ImplServiceTrv_RelationServicesPrevisionnels.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationServicesPrevisionnels, IServiceRelationServicesPrevisionnels,
                         DescriptionServiceRelationServicesPrevisionnels, cMasqueClientsTrvEtVlm)

TXiRelationServicesPrevisionnels& TServiceRelationServicesPrevisionnels::Xi() const {
  return *BaseTrv().XiRelationServicesPrevisionnels();
}

void TServiceRelationServicesPrevisionnels::Rattacher(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils) {
  TXiServicePrevisionnel& services = *BaseTrv().XiServicePrevisionnel();
  const IPtr<IServiceServicePrevisionnel> service = Service<IServiceServicePrevisionnel>();
  TypeServicePrevisionnel pere;
  services.LireArticle(ANumeroServicePere, pere);
  const uint32_t grandPere = pere.NumeroServicePere != 0 ? pere.NumeroServicePere : ANumeroServicePere;
  service->ModifierPere(ANumeroServicePere, true, grandPere);
  // Read after the father's change: the son's flag as it now stands.
  TypeServicePrevisionnel fils;
  services.LireArticle(ANumeroServiceFils, fils);
  service->ModifierPere(ANumeroServiceFils, fils.EstPere, ANumeroServicePere);
}

void TServiceRelationServicesPrevisionnels::CreerSurModele(
    TypeRelationServicesPrevisionnels& ARelationServicesPrevisionnels, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    ANumeroCree = Creation(Xi(), ARelationServicesPrevisionnels);
    Rattacher(ARelationServicesPrevisionnels.NumeroServicePere, ARelationServicesPrevisionnels.NumeroServiceFils);
  });
}

void TServiceRelationServicesPrevisionnels::Creer(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils,
                                                  uint32_t& ANumeroCree) {
  DansTransaction([&] {
    ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationServicesPrevisionnels& ARelation) {
      ARelation.NumeroServicePere = ANumeroServicePere;
      ARelation.NumeroServiceFils = ANumeroServiceFils;
    });
    Rattacher(ANumeroServicePere, ANumeroServiceFils);
  });
}

void TServiceRelationServicesPrevisionnels::Supprimer(uint32_t ANumeroRelationServicesPrevisionnels) {
  SuppressionEnCascade(Xi(), ANumeroRelationServicesPrevisionnels, Controle::Existence, [&] {
    TypeRelationServicesPrevisionnels lien;
    Xi().LireArticle(ANumeroRelationServicesPrevisionnels, lien);
    Service<IServiceServicePrevisionnel>()->ModifierPere(lien.NumeroServiceFils, true, lien.NumeroServiceFils);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels_Operations.inc"
