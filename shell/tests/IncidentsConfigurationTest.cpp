#include "shell/IncidentsConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "platform/Format.h"
#include "shell/tests/JournauxEvenementsEssai.h"

namespace IncidentsConfigurationTest {

namespace {

using IncidentsConfiguration::TypeGravite;

// The incidents emptied before and after; the program's event journals
// taken away while the test lives, put back after.
class Incidents : public ::testing::Test {
 protected:
  Incidents() : FAvant(GetExtensionTypee<IJournauxEvenements>()) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    IncidentsConfiguration::Vider();
  }
  ~Incidents() override {
    IncidentsConfiguration::Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    if (FAvant) TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(FAvant));
  }

  static std::vector<std::string> Lignes(const TJournauxEvenementsRemplaces& AJournaux) {
    std::vector<std::string> lignes;
    for (const TEvenementEssai& e : AJournaux.Evenements())
      lignes.push_back(VersUtf8(e.Categorie + u"|" + e.Priorite + u"|" + e.Description + u"|" + e.Detail) + "|" +
                       std::to_string(e.Niveau));
    return lignes;
  }

 private:
  IPtr<IJournauxEvenements> FAvant;
};

TEST_F(Incidents, JournalisesDesQueLeJournalExisteEtCeuxDAvantALaRemise) {
  IncidentsConfiguration::Signaler(u"avant un");
  IncidentsConfiguration::Signaler(u"avant deux", TypeGravite::Information);
  {
    TJournauxEvenementsRemplaces journaux;
    EXPECT_TRUE(journaux.Evenements().empty());
    IncidentsConfiguration::JournaliserEnAttente();
    IncidentsConfiguration::Signaler(u"pendant", TypeGravite::Anomalie);
    EXPECT_EQ(Lignes(journaux), (std::vector<std::string>{"Analyse|Avertissement|avant un||1",
                                                          "Analyse|Informations|avant deux||1",
                                                          "Analyse|Anomalie|pendant||1"}));
    // Handed over once.
    IncidentsConfiguration::JournaliserEnAttente();
    EXPECT_EQ(journaux.Evenements().size(), 3u);
  }
  EXPECT_EQ(IncidentsConfiguration::Liste(), (std::vector<Chaine>{u"avant un", u"avant deux", u"pendant"}));
}

TEST_F(Incidents, SeulesLesAnomaliesSurLaSortieDErreur) {
  testing::internal::CaptureStderr();
  IncidentsConfiguration::Signaler(u"réglage ignoré");
  IncidentsConfiguration::Signaler(u"rétabli", TypeGravite::Information);
  IncidentsConfiguration::Signaler(u"réglages perdus", TypeGravite::Anomalie);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "réglages perdus\n");
}

// A save that fails at every setting must not make the list grow without
// end: each text once, and a bounded number of them.
TEST_F(Incidents, ListeSansDoublonsEtBornee) {
  TJournauxEvenementsRemplaces journaux;
  IncidentsConfiguration::Signaler(u"même");
  IncidentsConfiguration::Signaler(u"même");
  EXPECT_EQ(IncidentsConfiguration::Liste(), std::vector<Chaine>{u"même"});
  for (int32_t i = 0; i < 2 * static_cast<int32_t>(IncidentsConfiguration::kNombreMaxIncidents); ++i)
    IncidentsConfiguration::Signaler(Format(u"n° %d", {i}));
  EXPECT_EQ(IncidentsConfiguration::Liste().size(), IncidentsConfiguration::kNombreMaxIncidents);
  EXPECT_EQ(IncidentsConfiguration::Liste()[1], u"n° 0");
  // The journal has every one.
  EXPECT_EQ(journaux.Evenements().size(), 2 + 2 * IncidentsConfiguration::kNombreMaxIncidents);
}

}  // namespace

}  // namespace IncidentsConfigurationTest
