#pragma once
// TRequetesIndisponibiliteParticipantConseil: the session places at which a
// class-council participant cannot attend, as a bit array. The table is the
// base object's (not owned); nothing is kept between calls. Main thread only.
#include <cstdint>
#include <span>

#include "datacore/RequetesXi.h"
#include "tables/meetings/Type_ParticipantConseil.h"

class TXiIndisponibiliteParticipantConseil;

class TRequetesIndisponibiliteParticipantConseil : public TRequetesXi {
  MK_CLASSE(TRequetesIndisponibiliteParticipantConseil);

 public:
  explicit TRequetesIndisponibiliteParticipantConseil(TXiIndisponibiliteParticipantConseil* AIndisponibilites);

  // Sets, for each unavailability of the participant in the session (every
  // session when ASession is 0), the bits of its places (taken as 16-bit
  // numbers): bit place mod 32 of word place div 32. Bits past the end of
  // APlaces are left out.
  void PlacesIndisponibles(uint32_t AParticipant, TypeParticipantConseil AGenre, uint32_t ASession,
                           std::span<uint32_t> APlaces);

 private:
  TXiIndisponibiliteParticipantConseil* FIndisponibilites;
};
