// The stored group "ANNEE": the raw layout of grades bases below 11, which
// also carries the grid's open days and worked half-days.
#include "storage/settings/NetParametresTrv_Annee.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"

namespace NetParametresTrv_AnneeTest {

namespace {

std::string HexDate(double AValeur) {
  std::vector<uint8_t> octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return HexParametresTrv(octets);
}

}  // namespace

TEST(NetParametresTrv_Annee, NotesVersion10DatesBrutesEtChaineCourte) {
  TContexteParametresTrv c(PMK_VIRAMEL, {10, 0, 0, 0});
  std::string hex = HexTexteParametresTrv("ANNEE") + HexDate(45901) + HexDate(46206);
  for (int i = 0; i < 6; ++i) hex += HexDate(45990 + i);
  hex += HexDate(45902) + HexDate(46200);
  // A single-byte short string of capacity 12: "2025-2026" and padding.
  hex += "09" "323032352D32303236" "000000";
  // Open days stored from Monday (grid day (i + 9 - first day) mod 7): the
  // first five open.
  hex += "01010101010000";
  // Worked half-days: Wednesday afternoon not worked.
  hex += "0101" "0101" "0100" "0101" "0101" "0000" "0000";
  TFluxParametresTrv lecture(hex);
  c.Groupe(u"ANNEE")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  TParametresAnnee* annee = c.Xi->ParametresAnnee();
  EXPECT_EQ(annee->GetAnneeScolaire(), u"2025-2026");
  EXPECT_EQ(annee->GetDateNotationFin(), 46200);
  EXPECT_EQ(annee->GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue), 45995);
  TParametresGrille* grille = c.Xi->ParametresGrille();
  const uint32_t premier = grille->GetPremierJourSemaine();
  int32_t ouverts = 0;
  for (uint32_t i = 0; i < 7; ++i) {
    const bool ouvert = grille->GetJoursOuvres()[(i + 9 - premier) % 7];
    EXPECT_EQ(ouvert, i < 5) << i;
    ouverts += ouvert;
  }
  EXPECT_EQ(ouverts, 5);
}

TEST(NetParametresTrv_Annee, ChaineCourteTropLongue) {
  TContexteParametresTrv c(PMK_VIRAMEL, {10, 0, 0, 0});
  std::string hex = HexTexteParametresTrv("ANNEE") + HexDate(45901) + HexDate(46206);
  for (int i = 0; i < 6; ++i) hex += HexDate(0);
  hex += HexDate(0) + HexDate(0) + "0D" + std::string(24, '0');
  TFluxParametresTrv lecture(hex);
  EXPECT_THROW(c.Groupe(u"ANNEE")->Lire(&lecture.Formatter), Exception);
}

TEST(NetParametresTrv_Annee, EcritPuisRelu) {
  TContexteParametresTrv source;
  source.Xi->ParametresAnnee()->SetAnneeScolaire(u"2026-2027");
  source.Xi->ParametresAnnee()->SetDateNotationDebut(46270);
  TFluxParametresTrv ecriture;
  source.Groupe(u"ANNEE")->Ecrire(&ecriture.Formatter);
  TContexteParametresTrv cible;
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Groupe(u"ANNEE")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(cible.Xi->ParametresAnnee()->GetAnneeScolaire(), u"2026-2027");
  EXPECT_EQ(cible.Xi->ParametresAnnee()->GetDateNotationDebut(), 46270);
  EXPECT_EQ(cible.Xi->ParametresAnnee()->GetPremiereDate(), source.Xi->ParametresAnnee()->GetPremiereDate());
}

}  // namespace NetParametresTrv_AnneeTest
