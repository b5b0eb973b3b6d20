#include "storage/ServiceTrv_Personnel.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServicePersonnel::CreerEntierement(TypeOrigineCreationPersonnel, const Chaine&, const Chaine&, uint32_t,
                                         uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, bool, bool, bool, bool,
                                         uint32_t&) {
  LeverErreurAbstraite();
}

IPtr<IResultat> IServicePersonnel::SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

void IServicePersonnel::ModifierCoordonnees(uint32_t, TypeCoordonnees&) { LeverErreurAbstraite(); }

void IServicePersonnel::ModifierAutorisation(uint32_t, uint32_t) { LeverErreurAbstraite(); }

void IServicePersonnel::ModifierLoginInternet(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

void IServicePersonnel::ModifierMotDePasseInternet(uint32_t, const Chaine&, bool) { LeverErreurAbstraite(); }

void IServicePersonnel::ModifierLoginCAS(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

namespace ServiceTrv_Personnel {

void ServicePersonnel(TListeProxiesServicesInvocables* AListe, IPtr<IServicePersonnel>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePersonnel>(AListe);
}

}  // namespace ServiceTrv_Personnel
