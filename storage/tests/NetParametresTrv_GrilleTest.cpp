// The stored group "GRL": the current layout of 24 items, the 22 items of
// bases below 20, and stored sizes larger than the grid can hold.
#include "storage/settings/NetParametresTrv_Grille.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"

namespace NetParametresTrv_GrilleTest {

TEST(NetParametresTrv_Grille, Avant20LaDemiJourneeSuitLaDemiPension) {
  TContexteParametresTrv source;
  TParametresGrille* grille = source.Xi->ParametresGrille();
  grille->SetDemiPensionDebutFin(3, 5);
  grille->SetPlaceDemiJourneeAbsence(9);
  TFluxParametresTrv ecriture;
  source.Groupe(u"GRL")->Ecrire(&ecriture.Formatter);
  const std::string hex = ecriture.Hex();
  // The program writes the 24 items: the last are K and the place.
  EXPECT_EQ(hex.substr(hex.size() - 16), "ABCDEFFF09000000");

  TContexteParametresTrv courant;
  TFluxParametresTrv lecture(hex);
  courant.Groupe(u"GRL")->Lire(&lecture.Formatter);
  EXPECT_EQ(courant.Xi->ParametresGrille()->GetPlaceDemiJourneeAbsence(), 9u);

  TContexteParametresTrv ancien(PMK_TARVIK, {19, 5, 0, 0});
  TFluxParametresTrv lectureAncienne(hex.substr(0, hex.size() - 16));
  ancien.Groupe(u"GRL")->Lire(&lectureAncienne.Formatter);
  EXPECT_EQ(lectureAncienne.Flux.GetPosition(), lectureAncienne.Flux.GetSize());
  EXPECT_EQ(ancien.Xi->ParametresGrille()->GetDemiPensionFin(), 5u);
  EXPECT_EQ(ancien.Xi->ParametresGrille()->GetPlaceDemiJourneeAbsence(), 5u);
}

TEST(NetParametresTrv_Grille, TailleHorsDeLaGrilleRefusee) {
  // Items 1 and 2 (sequences per day, places per sequence): the places of a
  // whole week must fit a signed 32-bit count. The rest of the group is
  // never read.
  struct TCas {
    const char* Sequences;
    const char* Places;
    const char* Message;
  };
  const TCas cas[] = {
      {"FFFFFF7F", "02000000", "Grille trop grande : 2 places par séquence, 2147483647 séquences par jour"},
      {"01000000", "FFFFFFFF", "Grille trop grande : 4294967295 places par séquence, 1 séquences par jour"},
      // 306783379 x 7 = 2147483653, one week past the limit.
      {"93244912", "01000000", "Grille trop grande : 1 places par séquence, 306783379 séquences par jour"},
  };
  for (const TCas& c : cas) {
    TContexteParametresTrv contexte;
    TFluxParametresTrv lecture(HexTexteParametresTrv("GRL") + c.Sequences + c.Places + "000000000000F03F");
    try {
      contexte.Groupe(u"GRL")->Lire(&lecture.Formatter);
      ADD_FAILURE() << c.Message;
    } catch (const EReadError& e) {
      EXPECT_EQ(VersUtf8(e.Message()), c.Message);
    }
    // Refused before any value reaches the block.
    EXPECT_EQ(contexte.Xi->ParametresGrille()->GetSequencesParJour(), 10u) << c.Message;
    EXPECT_EQ(contexte.Xi->ParametresGrille()->GetPlacesParSequence(), 2u) << c.Message;
    EXPECT_EQ(lecture.Flux.GetPosition(), 15) << c.Message;
  }

  // The largest grid the week allows (306783378 x 1 x 7 = 2147483646) is read.
  TContexteParametresTrv source;
  TFluxParametresTrv ecriture;
  source.Groupe(u"GRL")->Ecrire(&ecriture.Formatter);
  const std::string tag = HexTexteParametresTrv("GRL");
  // 306783378 sequences of one place, then the rest of the written group.
  const std::string hex = tag + "9224491201000000" + ecriture.Hex().substr(tag.size() + 16);
  TContexteParametresTrv cible;
  TFluxParametresTrv lecture(hex);
  cible.Groupe(u"GRL")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(cible.Xi->ParametresGrille()->GetSequencesParJour(), 306783378u);
  EXPECT_EQ(cible.Xi->ParametresGrille()->GetPlacesParJour(), 306783378u);
}

}  // namespace NetParametresTrv_GrilleTest
