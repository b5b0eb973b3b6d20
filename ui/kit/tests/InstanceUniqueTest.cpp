#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/Guid.h"
#include "platform/ProcessusEnfant.h"
#include "platform/Exceptions.h"
#include "platform/VerrouNomme.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/InstanceUnique.h"
#include "ui/kit/tests/KitEssai.h"

namespace InstanceUniqueTest {

using namespace std::chrono_literals;

// Set for the copy these tests start: the slot it asks for and the window
// class it names.
constexpr char kVariableSlot[] = "MK_ESSAI_INSTANCE_SLOT";
constexpr char kVariableClasse[] = "MK_ESSAI_INSTANCE_CLASSE";

// A variable of the environment changed for a while, then put back.
class TVariable {
 public:
  TVariable(const char* ANom, std::optional<std::string> AValeur) : FNom(ANom) {
    if (const char* ancienne = std::getenv(ANom)) FAncienne = ancienne;
    if (AValeur)
      ::setenv(ANom, AValeur->c_str(), 1);
    else
      ::unsetenv(ANom);
  }
  ~TVariable() {
    if (FAncienne)
      ::setenv(FNom, FAncienne->c_str(), 1);
    else
      ::unsetenv(FNom);
  }

 private:
  const char* FNom;
  std::optional<std::string> FAncienne;
};

// The locks and the call points of these tests in folders of their own,
// away from every other copy on the machine.
class InstanceUnique : public KitEssai::TEssaiFenetres {
 protected:
  InstanceUnique() :
      FDossier(VersUtf8(RepertoireTemporaireSysteme() + u"essai-instances-" + GUIDToString(NouveauGUID()))),
      FVerrous("MK_DOSSIER_VERROUS", FDossier + "/verrous"),
      FExecution("XDG_RUNTIME_DIR", FDossier + "/execution") {
    std::filesystem::create_directories(FDossier + "/execution");
    ::chmod((FDossier + "/execution").c_str(), 0700);
  }
  ~InstanceUnique() override { std::filesystem::remove_all(FDossier); }

  static Chaine NomUnique() { return u"essai-" + GUIDToString(NouveauGUID()); }

  // Another copy of this program asks for the slot: its answer, -1 when it
  // gave none.
  static int AutreCopie(const Chaine& ASlot, const Chaine& AClasse) {
    TProcessusEnfant copie;
    {
      const TVariable slot(kVariableSlot, VersUtf8(ASlot));
      const TVariable classe(kVariableClasse, VersUtf8(AClasse));
      // The copy runs its one test, whatever share of the tests this one runs.
      const TVariable lots("GTEST_TOTAL_SHARDS", std::nullopt);
      const TVariable lot("GTEST_SHARD_INDEX", std::nullopt);
      const TVariable filtre("GTEST_FILTER", std::nullopt);
      if (!copie.Lancer({VersUtf8(CheminExecutable()), "--gtest_filter=InstanceUniqueCopie.Reponse"})) return -1;
    }
    // Its line comes while this loop runs, and with it the call.
    std::string ligne;
    while (copie.LireLigne(ligne, 60s))
      if (ligne.rfind("reponse=", 0) == 0) return std::stoi(ligne.substr(8));
    return -1;
  }

 private:
  std::string FDossier;
  TVariable FVerrous;
  TVariable FExecution;
};

TEST_F(InstanceUnique, DansLeMemeProcessusLeSecondAppelRepondVrai) {
  const Chaine slot = NomUnique();
  EXPECT_FALSE(InstanceDejaLancee(slot, u""));
  EXPECT_TRUE(InstanceDejaLancee(slot, u""));
  EXPECT_TRUE(InstanceDejaLancee(slot, u"TMKSkinFormArrondie"));
  // Held for the process: the lock says so to anyone.
  TVerrouNomme verrou;
  EXPECT_EQ(verrou.Prendre(u"Global\\" + slot), TVerrouNomme::vnDejaTenu);
  EXPECT_FALSE(InstanceDejaLancee(NomUnique(), u""));
}

TEST_F(InstanceUnique, SansNomLeSlotEstCeluiDuProgramme) {
  InstanceDejaLancee(u"", u"");
  TVerrouNomme verrou;
  EXPECT_EQ(verrou.Prendre(u"Global\\" + NomExecutableSansExtension()), TVerrouNomme::vnDejaTenu);
  EXPECT_TRUE(InstanceDejaLancee(u"", u""));
}

TEST_F(InstanceUnique, LesNomsSontCoupesA126Caracteres) {
  const Chaine debut = NomUnique();
  const Chaine nom = debut + Chaine(126 - 7 - debut.size(), u'x');
  EXPECT_FALSE(InstanceDejaLancee(nom + u"premier", u""));
  EXPECT_TRUE(InstanceDejaLancee(nom + u"second", u""));
}

TEST_F(InstanceUnique, UneAutreCopieFaitApparaitreLaFenetre) {
  // By its class.
  TMKSkinFormArrondie fiche(nullptr);
  const Chaine slot = NomUnique();
  ASSERT_FALSE(InstanceDejaLancee(slot, u"TMKSkinFormArrondie"));
  EXPECT_FALSE(fiche.Visible());
  EXPECT_EQ(AutreCopie(slot, u"TMKSkinFormArrondie"), 1);
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return fiche.Visible(); }, 10s));

  // The application's window, for a slot taken without a class.
  TMKSkinFormArrondie principale(nullptr);
  DefinirFenetreInstance(&principale);
  const Chaine slotPrincipal = NomUnique();
  ASSERT_FALSE(InstanceDejaLancee(slotPrincipal, u""));
  EXPECT_EQ(AutreCopie(slotPrincipal, u""), 1);
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return principale.Visible(); }, 10s));
  DefinirFenetreInstance(nullptr);

  // A slot nobody holds: the other copy is the first.
  EXPECT_EQ(AutreCopie(NomUnique(), u""), 0);
}

// The application's single-instance check while windows are open: a copy
// refused on a name has the holder's main window come forward.
TEST_F(InstanceUnique, LaCopieRefuseeDeLApplicationFaitApparaitreSaFenetre) {
  TMKSkinFormArrondie principale(nullptr);
  DefinirFenetreInstance(&principale);
  const Chaine nom = NomUnique();
  TApplicationCommuneMorvane premiere, seconde;
  premiere.VerifierInstanceUnique(true, nom, 1, u"");
  EXPECT_FALSE(principale.Visible());
  EXPECT_THROW(seconde.VerifierInstanceUnique(true, nom, 1, u""), Exception);
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return principale.Visible(); }, 10s));
  DefinirFenetreInstance(nullptr);
}

// The other copy's side, run only when a test above starts it.
TEST(InstanceUniqueCopie, Reponse) {
  const char* slot = std::getenv(kVariableSlot);
  if (slot == nullptr) GTEST_SKIP() << "only as the other copy";
  const char* classe = std::getenv(kVariableClasse);
  const bool reponse = InstanceDejaLancee(DepuisUtf8(slot), DepuisUtf8(classe != nullptr ? classe : ""));
  std::printf("reponse=%d\n", reponse ? 1 : 0);
  std::fflush(stdout);
}

}  // namespace InstanceUniqueTest
