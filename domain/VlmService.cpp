#include "domain/VlmService.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmOutilsBase.h"
#include "tables/teaching/TableTrv_Service.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;

bool TService::EstProfesseurDuServiceCourant(uint32_t ANumeroProfesseur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiService() == nullptr) return false;
  const uint32_t service = NumeroCourant(base->XiService());
  return service != 0 && base->XiService()->NumerosProfesseursDeService(service).Contient(ANumeroProfesseur);
}

bool TService::AccederServiceMatiereDePartie() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiService() == nullptr) return true;
  TXiService* services = base->XiService();
  TypeService service;
  LireCourant(services, service);
  if (service.GenreService != GS_SousMatiere || service.NumeroClasse == 0 || service.NumeroGroupe == 0) return true;
  // The parent is the group's sub-subject service; its parent, the group
  // subject service. A broken chain leaves the service where it was.
  const uint32_t partie = NumeroCourant(services);
  if (!VlmOutilsBase::AccederServicePere() || !VlmOutilsBase::AccederServicePere()) {
    services->GestionCourant()->Acceder(partie);
    return false;
  }
  const uint32_t serviceGroupe = NumeroCourant(services);
  const TypeListeCardinal parties = services->NumerosServicesFils(serviceGroupe);
  for (int32_t i = 0; i < parties.Count(); ++i)
    if (services->NumeroClasseDeService(parties.Element(i)) == service.NumeroClasse)
      return services->GestionCourant()->Acceder(parties.Element(i));
  return false;
}

bool TService::AccederServiceRattachement() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiService() == nullptr) return false;
  TXiService* services = base->XiService();
  TypeService service;
  LireCourant(services, service);
  if (service.IdentServiceRattachement == 0) return true;
  const uint32_t precedent = NumeroCourant(services);
  const uint32_t rattachement = services->GetNumeroDIdent(service.IdentServiceRattachement);
  if (rattachement != 0 && services->GestionCourant()->Acceder(rattachement)) return true;
  services->GestionCourant()->Acceder(precedent);
  return false;
}
