#include "storage/ServiceTrv_Professeur.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceProfesseur::ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t, TypeProfesseur&, TypeCoordonnees&,
                                                                         TypeAuthentifiant&, bool) {
  LeverErreurAbstraite();
}

void IServiceProfesseur::ModifierSurModeleAvecAuthentifiant(uint32_t, TypeProfesseur&, TypeAuthentifiant&, bool) {
  LeverErreurAbstraite();
}

void IServiceProfesseur::ModifierSurModele(uint32_t, TypeProfesseur&, bool) { LeverErreurAbstraite(); }

void IServiceProfesseur::ModifierLoginInternet(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

void IServiceProfesseur::ModifierMotDePasseInternet(uint32_t, const Chaine&, bool) { LeverErreurAbstraite(); }

void IServiceProfesseur::ModifierLoginCAS(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

void IServiceProfesseur::Supprimer(uint32_t) { LeverErreurAbstraite(); }

namespace ServiceTrv_Professeur {

void ServiceProfesseur(TListeProxiesServicesInvocables* AListe, IPtr<IServiceProfesseur>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceProfesseur>(AListe);
}

}  // namespace ServiceTrv_Professeur
