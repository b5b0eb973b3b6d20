#include "domain/ServiceTrv_NoteDEleve.h"

#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"

namespace ServiceTrv_NoteDEleve {

bool SupprimerNote(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceNoteDEleve,
                               u"ServiceTrv_NoteDEleve.SupprimerNote",
                               [&](IServiceNoteDEleve& S) { S.Supprimer(ANumeroNoteDEleve, AAvecMAJDevoir); });
}

}  // namespace ServiceTrv_NoteDEleve
