#include "storage/ServiceTrv_Service.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceService::Creer(TypeService&, TOpenArray<uint32_t>, uint32_t&) { LeverErreurAbstraite(); }

void IServiceService::Modifier(uint32_t, TypeService&) { LeverErreurAbstraite(); }

void IServiceService::ModifierMatiere(uint32_t, uint32_t, uint32_t) { LeverErreurAbstraite(); }

void IServiceService::ModifierVolumeHoraire(uint32_t, uint32_t) { LeverErreurAbstraite(); }

void IServiceService::CreerSousService(uint32_t, uint32_t, uint16_t, bool, bool, uint32_t, uint32_t&) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_Service {

void ServiceService(TListeProxiesServicesInvocables* AListe, IPtr<IServiceService>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceService>(AListe);
}

}  // namespace ServiceTrv_Service
