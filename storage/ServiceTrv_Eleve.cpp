#include "storage/ServiceTrv_Eleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

IPtr<IResultat> IServiceEleve::TtTableauSurChangementAnneeScolaire(TOpenArray<uint32_t>, bool, bool, bool, bool, bool,
                                                                   TDateTime, TDateTime, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

void IServiceEleve::ModifierASSR1(uint32_t, TypeEtatAttestation) { LeverErreurAbstraite(); }

void IServiceEleve::ModifierASSR2(uint32_t, TypeEtatAttestation) { LeverErreurAbstraite(); }

void IServiceEleve::ModifierIdPrv(uint32_t, uint32_t) { LeverErreurAbstraite(); }

void IServiceEleve::ModifierLoginCAS(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

namespace ServiceTrv_Eleve {

void ServiceEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEleve>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceEleve>(AListe);
}

}  // namespace ServiceTrv_Eleve
