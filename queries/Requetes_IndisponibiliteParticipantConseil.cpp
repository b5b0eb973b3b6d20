#include "queries/Requetes_IndisponibiliteParticipantConseil.h"

#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"

MK_DEFINIR_CLASSE(TRequetesIndisponibiliteParticipantConseil, TRequetesXi, nullptr)

TRequetesIndisponibiliteParticipantConseil::TRequetesIndisponibiliteParticipantConseil(
    TXiIndisponibiliteParticipantConseil* AIndisponibilites)
    : FIndisponibilites(AIndisponibilites) {}

void TRequetesIndisponibiliteParticipantConseil::PlacesIndisponibles(uint32_t AParticipant,
                                                                     TypeParticipantConseil AGenre, uint32_t ASession,
                                                                     std::span<uint32_t> APlaces) {
  const TypeListeCardinal indisponibilites =
      FIndisponibilites->NumerosIndisponibilitesDeParticipant(AParticipant, AGenre, ASession);
  const uint64_t nombreBits = uint64_t(APlaces.size()) * 32;
  for (int32_t i = 0; i < indisponibilites.Count(); ++i) {
    const TypeIndisponibiliteParticipantConseil* indisponibilite =
        RecordSiExiste(*FIndisponibilites, indisponibilites.Element(i));
    if (indisponibilite == nullptr) continue;
    // Session places are 16-bit numbers; a place past the caller's array
    // is not written (the array is sized to the session).
    const uint32_t debut = uint16_t(indisponibilite->PlaceDebut);
    const uint32_t fin = uint16_t(indisponibilite->PlaceFin);
    for (uint32_t place = debut; place <= fin && place < nombreBits; ++place)
      APlaces[place / 32] |= uint32_t(1) << (place % 32);
  }
}
