// Whatever the program writes reads back. Bases are changed at random as
// the program changes them (creations, changes and deletions of the rows of
// every stored table, through the tables' own operations; see
// ChangementsAleatoiresEssai.h), written as the base stream, read back into
// a fresh base and compared with what was written, table by table, row by
// row; the base read back is changed again and the round goes on. Before
// each write the default-row managers run as a read runs them, so that what
// differs is what the stored forms lose. Two kinds of bases: the generated
// school (tools/GenerateurBaseScolaire, the small size), and small bases
// grown from an empty grades base by the random changes alone.
//
// The seeds are fixed, so that the test passes or fails every time; a
// failure prints its seed. MK_GRAINE_ALLER_RETOUR=<n> replays or explores
// another seed (each test then runs on n).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "datacore/NetXi.h"
#include "platform/Texte.h"
#include "storage/tests/AllerRetourBaseEssai.h"
#include "storage/tests/EcoleGenereeStockageEssai.h"
#include "storage/tests/ChangementsAleatoiresEssai.h"

namespace AllerRetourBasesGenereesTest {

namespace {

using namespace AllerRetourBaseEssai;
using EcoleGenereeStockageEssai::FichierEcoleGeneree;
using ChangementsAleatoiresEssai::TChangementsAleatoires;

// How much each test does, bounded so that both run in some ten seconds in
// the sanitized build (8 s on an idle machine).
constexpr int32_t cToursEcole = 4;
constexpr uint32_t cChangementsParTourEcole = 2000;
constexpr uint32_t cNombrePetitesBases = 10;
constexpr int32_t cToursPetites = 2;
constexpr uint32_t cChangementsParTourPetites = 3000;

// The seed of a test: ADefaut, or the one MK_GRAINE_ALLER_RETOUR gives.
uint32_t GraineEssai(uint32_t ADefaut) {
  const char* texte = std::getenv("MK_GRAINE_ALLER_RETOUR");
  return texte != nullptr && *texte != '\0' ? static_cast<uint32_t>(std::strtoul(texte, nullptr, 10)) : ADefaut;
}

// The generated school of the seed, small size, as the base stream.
std::vector<uint8_t> EcoleGeneree(uint32_t AGraine) { return FluxDeFichier(FichierEcoleGeneree(AGraine)); }

std::string Lignes(const std::vector<std::string>& ALignes) {
  std::string texte;
  for (const std::string& ligne : ALignes) texte += "\n  " + ligne;
  return texte;
}

// Writes ABase, reads it into ARelue and compares them; a failure names the
// round and the last changes made. The bytes written.
std::vector<uint8_t> EcrireRelireComparer(TNetBase& ABase, TNetBase& ARelue, const TChangementsAleatoires& AChangements,
                                          int32_t ATour) {
  PreparerCommeALaLecture(ABase);
  std::string erreur;
  const std::vector<uint8_t> octets = EcrireBase(ABase, erreur);
  EXPECT_EQ(erreur, "") << "tour " << ATour;
  bool toutLu = false;
  const std::string lecture = LireBase(ARelue, octets, toutLu);
  EXPECT_EQ(lecture, "") << "tour " << ATour
                         << ", derniers changements :" << Lignes(AChangements.DerniersChangements());
  EXPECT_TRUE(toutLu) << "tour " << ATour;
  const std::vector<std::string> differences = ComparerBases(ABase, ARelue);
  EXPECT_TRUE(differences.empty()) << "tour " << ATour << ", relu autrement :" << Lignes(differences)
                                   << "\nderniers changements :" << Lignes(AChangements.DerniersChangements());
  return octets;
}

// The last base read writes again the bytes it was read from.
void ExpectEcritLesMemesOctets(TNetBase& ABase, const std::vector<uint8_t>& AOctets) {
  std::string erreur;
  const std::vector<uint8_t> octets = EcrireBase(ABase, erreur);
  size_t premier = 0;
  while (premier < octets.size() && premier < AOctets.size() && octets[premier] == AOctets[premier]) ++premier;
  EXPECT_TRUE(octets == AOctets) << "relue, la base s'écrit autrement : " << octets.size() << " octets pour "
                                 << AOctets.size() << ", le premier différent au rang " << premier;
}

// What the changes did, as properties of the test; printed too when
// MK_BILAN_ALLER_RETOUR is set.
void EcrireBilan(const TChangementsAleatoires& AChangements, TNetBase& ABase) {
  const ChangementsAleatoiresEssai::TBilanChangements& bilan = AChangements.Bilan();
  const std::vector<TNetXi*> tables = TablesStockees(ABase);
  const size_t nombreTables = tables.size();
  std::string inchangees;
  for (TNetXi* netXi : tables)
    if (bilan.ParTable.count(VersUtf8(netXi->GetNom())) == 0) inchangees += " " + VersUtf8(netXi->GetNom());
  std::string refus;
  for (const auto& [table, texte] : AChangements.RefusEcriture()) refus += "\n  " + table + ": " + texte;
  ::testing::Test::RecordProperty("tables_stockees", static_cast<int>(nombreTables));
  ::testing::Test::RecordProperty("tables_changees", static_cast<int>(bilan.ParTable.size()));
  ::testing::Test::RecordProperty("creations", static_cast<int>(bilan.Creations));
  ::testing::Test::RecordProperty("modifications", static_cast<int>(bilan.Modifications));
  ::testing::Test::RecordProperty("suppressions", static_cast<int>(bilan.Suppressions));
  ::testing::Test::RecordProperty("annulations", static_cast<int>(bilan.Annulations));
  if (std::getenv("MK_BILAN_ALLER_RETOUR") != nullptr)
    std::printf(
        "%zu tables changees sur %zu, %u creations, %u modifications, %u suppressions, %u annulations, "
        "%u refus; sans changement :%s%s\n",
        bilan.ParTable.size(), nombreTables, bilan.Creations, bilan.Modifications, bilan.Suppressions,
        bilan.Annulations, bilan.Refus, inchangees.c_str(), refus.c_str());
}

// ATours rounds of AChangements random changes of ABase, each written and
// read back into a fresh base of its kind, which the next round changes;
// then the last base read is written again.
template <class TBase>
void ChangerEcrireRelire(std::unique_ptr<TBase> ABase, TChangementsAleatoires& AChangements, int32_t ATours,
                         uint32_t ANombre) {
  std::vector<uint8_t> octets;
  for (int32_t tour = 0; tour < ATours && !::testing::Test::HasFailure(); ++tour) {
    AChangements.Appliquer(*ABase->Base, ANombre);
    auto relue = std::make_unique<TBase>();
    octets = EcrireRelireComparer(*ABase->Base, *relue->Base, AChangements, tour);
    ABase = std::move(relue);
  }
  ExpectEcritLesMemesOctets(*ABase->Base, octets);
  EcrireBilan(AChangements, *ABase->Base);
}

std::string TexteGraine(uint32_t AGraine) {
  return "graine " + std::to_string(AGraine) + " (MK_GRAINE_ALLER_RETOUR=" + std::to_string(AGraine) + " la rejoue)";
}

}  // namespace

// The generated school, changed, written and read back round after round;
// the last base read writes again the bytes it was read from.
TEST(AllerRetourBasesGenerees, EcoleGenereeChangeeAuHasard) {
  const uint32_t graine = GraineEssai(1);
  SCOPED_TRACE(TexteGraine(graine));
  const std::vector<uint8_t> ecole = EcoleGeneree(graine);
  ASSERT_GT(ecole.size(), 100000u);
  const THorlogeArretee horloge;
  auto base = std::make_unique<TBaseClientServeur>();
  bool toutLu = false;
  ASSERT_EQ(LireBase(*base->Base, ecole, toutLu), "");
  TChangementsAleatoires changements(graine);
  ChangerEcrireRelire(std::move(base), changements, cToursEcole, cChangementsParTourEcole);
  EXPECT_GE(changements.Bilan().ParTable.size(), 150u);
}

// Small bases grown from an empty grades base by random changes alone, each
// written and read back twice.
TEST(AllerRetourBasesGenerees, PetitesBasesChangeesAuHasard) {
  const uint32_t premiere = GraineEssai(1000);
  const uint32_t nombre = std::getenv("MK_GRAINE_ALLER_RETOUR") != nullptr ? 1 : cNombrePetitesBases;
  for (uint32_t graine = premiere; graine < premiere + nombre && !HasFailure(); ++graine) {
    SCOPED_TRACE(TexteGraine(graine));
    const THorlogeArretee horloge;
    TChangementsAleatoires changements(graine);
    ChangerEcrireRelire(std::make_unique<TBaseAllerRetour>(), changements, cToursPetites, cChangementsParTourPetites);
  }
}

}  // namespace AllerRetourBasesGenereesTest
