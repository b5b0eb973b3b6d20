#include "domain/ServiceTrv_IndisponibiliteParticipantConseil.h"

#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"

namespace ServiceTrv_IndisponibiliteParticipantConseil {

bool SupprimerIndisponibilites(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(AppelService::ListeServicesBaseOuverte(),
                                      ServiceIndisponibiliteParticipantConseil,
                                      u"ServiceTrv_IndisponibiliteParticipantConseil.SupprimerIndisponibilites",
                                      ATableau, [&](IServiceIndisponibiliteParticipantConseil& S) {
                                        return S.SupprimerTableau(ATableau, OOT_ContinuerSiErreur);
                                      });
}

bool ModifierPlacesIndisponibilite(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) {
  return AppelService::Appeler(
      AppelService::ListeServicesBaseOuverte(), ServiceIndisponibiliteParticipantConseil,
      u"ServiceTrv_IndisponibiliteParticipantConseil.ModifierPlacesIndisponibilite",
      [&](IServiceIndisponibiliteParticipantConseil& S) { S.ModifierPlaces(ANumero, APlaceDebut, APlaceFin); });
}

}  // namespace ServiceTrv_IndisponibiliteParticipantConseil
