#include "domain/ServiceTrv_Service.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "services/interfaces/ServiceTrv_Service.h"

namespace ServiceTrv_Service {

namespace {

uint32_t ServiceCourantWrapper() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? OutilsCurseur::NumeroCourant(base->XiService()) : 0;
}

}  // namespace

bool CreerService(TypeService& AService, TOpenArray<uint32_t> ATabNoCoEnseignant) {
  uint32_t numero = 0;
  if (!AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceService, u"ServiceTrv_Service.CreerService",
                             [&](IServiceService& S) { S.Creer(AService, ATabNoCoEnseignant, numero); }))
    return false;
  // The changes of a remote call reach the base before its reply.
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiService() != nullptr && base->XiService()->GestionCourant()->Acceder(numero);
}

bool CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceService,
                               u"ServiceTrv_Service.CreerServicePartieGroupePourClasse", [&](IServiceService& S) {
                                 S.CreerServicePartieGroupePourClasse(ANumeroServiceGroupe, ANumeroClasse, ANumeroCree);
                               });
}

bool ModifierService(uint32_t ANumeroService, TypeService& AService) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceService,
                               u"ServiceTrv_Service.ModifierService",
                               [&](IServiceService& S) { S.Modifier(ANumeroService, AService); });
}

bool ModifierServiceCourant(TypeService& AService) { return ModifierService(ServiceCourantWrapper(), AService); }

bool ModifierVolumeHoraire(uint32_t ANumeroService, uint32_t AVolumeHoraire) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceService,
                               u"ServiceTrv_Service.ModifierVolumeHoraire",
                               [&](IServiceService& S) { S.ModifierVolumeHoraire(ANumeroService, AVolumeHoraire); });
}

bool ModifierVolumeHoraireServiceCourant(uint32_t AVolumeHoraire) {
  return ModifierVolumeHoraire(ServiceCourantWrapper(), AVolumeHoraire);
}

bool SupprimerService(uint32_t ANumeroService) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceService,
                               u"ServiceTrv_Service.SupprimerService",
                               [&](IServiceService& S) { S.Supprimer(ANumeroService); });
}

bool SupprimerServiceCourant() { return SupprimerService(ServiceCourantWrapper()); }

}  // namespace ServiceTrv_Service
