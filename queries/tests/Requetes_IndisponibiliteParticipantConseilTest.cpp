#include <gtest/gtest.h>

#include <array>

#include "queries/Requetes_IndisponibiliteParticipantConseil.h"
#include "queries/tests/SubstitutsEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"

namespace Requetes_IndisponibiliteParticipantConseilTest {

namespace {

uint32_t Indisponibilite(TSubstitutsEssai& AE, uint32_t ASession, TypeParticipantConseil AGenre, uint32_t AParticipant,
                         uint32_t ADebut, uint32_t AFin) {
  TypeIndisponibiliteParticipantConseil ligne{};
  ligne.NumeroSession = ASession;
  ligne.GenreParticipant = AGenre;
  ligne.NumeroParticipant = AParticipant;
  ligne.PlaceDebut = ADebut;
  ligne.PlaceFin = AFin;
  return CreerLigne(*AE.Base->XiIndisponibiliteParticipantConseil(), ligne);
}

TEST(Requetes_IndisponibiliteParticipantConseil, PlacesIndisponibles) {
  TSubstitutsEssai e;
  const uint32_t professeur = e.Professeur(u"Martin");
  const uint32_t session1 = e.Session(TSubstitutsEssai::Lundi(3), TSubstitutsEssai::Lundi(3) + 4, 4, 1, 6);
  const uint32_t session2 = e.Session(TSubstitutsEssai::Lundi(9), TSubstitutsEssai::Lundi(9) + 4, 4, 1, 6);
  Indisponibilite(e, session1, PC_Professeur, professeur, 3, 5);
  Indisponibilite(e, session1, PC_Professeur, professeur, 31, 33);
  Indisponibilite(e, session2, PC_Professeur, professeur, 7, 7);
  Indisponibilite(e, session1, PC_Personnel, professeur, 0, 0);

  std::array<uint32_t, 2> bits{};
  e.Indisponibilites->PlacesIndisponibles(professeur, PC_Professeur, session1, bits);
  EXPECT_EQ(bits[0], 0x80000038u);
  EXPECT_EQ(bits[1], 0x3u);
  bits = {};
  e.Indisponibilites->PlacesIndisponibles(professeur, PC_Professeur, 0, bits);
  EXPECT_EQ(bits[0], 0x800000B8u);
  // Bits already set stay; places past the array are left out.
  std::array<uint32_t, 1> court{0x1u};
  e.Indisponibilites->PlacesIndisponibles(professeur, PC_Professeur, session1, court);
  EXPECT_EQ(court[0], 0x80000039u);
  std::array<uint32_t, 1> vide{};
  e.Indisponibilites->PlacesIndisponibles(999, PC_Professeur, session1, vide);
  EXPECT_EQ(vide[0], 0u);
}

}  // namespace

}  // namespace Requetes_IndisponibiliteParticipantConseilTest
