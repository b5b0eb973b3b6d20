#include "storage/ServiceTrv_Responsable.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceResponsable::ModifierSurModeleAvecCoordonnees(uint32_t, TypeResponsable&, TypeCoordonnees&) {
  LeverErreurAbstraite();
}

IPtr<IResultat> IServiceResponsable::ModifierLoginCAS(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

void IServiceResponsable::ModifierAutorisationSMS(uint32_t, bool) { LeverErreurAbstraite(); }

void IServiceResponsable::Supprimer(uint32_t) { LeverErreurAbstraite(); }

IPtr<IResultat> IServiceResponsable::SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_Responsable {

void ServiceResponsable(TListeProxiesServicesInvocables* AListe, IPtr<IServiceResponsable>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceResponsable>(AListe);
}

}  // namespace ServiceTrv_Responsable
