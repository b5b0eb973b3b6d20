// The stored group "GRL": the current layout of 24 items and the 22 items
// of bases below 20.
#include "storage/NetParametresTrv_Grille.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/reference/ParametresTrv_Grille.h"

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

}  // namespace NetParametresTrv_GrilleTest
