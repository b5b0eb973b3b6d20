#include "domain/ServiceTrv_IndisponibiliteConseil.h"

#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil.h"

namespace ServiceTrv_IndisponibiliteConseil {

bool SupprimerIndisponibilites(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesBaseOuverte(), ServiceIndisponibiliteConseil,
      u"ServiceTrv_IndisponibiliteConseil.SupprimerIndisponibilites", ATableau,
      [&](IServiceIndisponibiliteConseil& S) { return S.SupprimerTableau(ATableau, OOT_ContinuerSiErreur); });
}

bool ModifierPlacesIndisponibilite(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) {
  return AppelService::Appeler(
      AppelService::ListeServicesBaseOuverte(), ServiceIndisponibiliteConseil,
      u"ServiceTrv_IndisponibiliteConseil.ModifierPlacesIndisponibilite",
      [&](IServiceIndisponibiliteConseil& S) { S.ModifierPlaces(ANumero, APlaceDebut, APlaceFin); });
}

}  // namespace ServiceTrv_IndisponibiliteConseil
