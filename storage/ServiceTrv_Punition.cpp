#include "storage/ServiceTrv_Punition.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServicePunition::CreerSurModele(TypePunition&, bool, uint32_t, uint32_t&) { LeverErreurAbstraite(); }

void IServicePunition::ModifierNature(uint32_t, uint32_t) { LeverErreurAbstraite(); }

void IServicePunition::ModifierDateDemande(uint32_t, TDateTime) { LeverErreurAbstraite(); }

void IServicePunition::DepersonnaliserTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

IPtr<IResultat> IServicePunition::SupprimerToutes(TypeOptionOperationTableau) { LeverErreurAbstraite(); }

namespace ServiceTrv_Punition {

void ServicePunition(TListeProxiesServicesInvocables* AListe, IPtr<IServicePunition>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePunition>(AListe);
}

}  // namespace ServiceTrv_Punition
