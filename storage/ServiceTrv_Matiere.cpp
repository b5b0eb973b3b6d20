#include "storage/ServiceTrv_Matiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceMatiere::AffecterMetaMatiereParDefaut(uint32_t, int32_t) { LeverErreurAbstraite(); }

void IServiceMatiere::ModifierCodeEtLibelle(uint32_t, const Chaine&, const Chaine&) { LeverErreurAbstraite(); }

void IServiceMatiere::Supprimer(uint32_t) { LeverErreurAbstraite(); }

namespace ServiceTrv_Matiere {

void ServiceMatiere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMatiere>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMatiere>(AListe);
}

}  // namespace ServiceTrv_Matiere
