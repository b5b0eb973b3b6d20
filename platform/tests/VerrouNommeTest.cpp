#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/Environnement.h"
#include "platform/Guid.h"
#include "platform/VerrouNomme.h"

namespace VerrouNommeTest {

namespace {

// The lock files of these tests go to a folder of their own, removed at the end.
class DossierVerrous : public ::testing::Environment {
 public:
  void SetUp() override {
    FDossier = VersUtf8(RepertoireTemporaireSysteme() + u"essai-verrous-" + GUIDToString(NouveauGUID()));
    ::setenv("MK_DOSSIER_VERROUS", FDossier.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("MK_DOSSIER_VERROUS");
    std::filesystem::remove_all(FDossier);
  }

 private:
  std::string FDossier;
};
const auto* const kDossierVerrous = ::testing::AddGlobalTestEnvironment(new DossierVerrous);

Chaine NomUnique() { return u"essai-" + GUIDToString(NouveauGUID()); }

TEST(VerrouNomme, UnSeulDetenteurParNom) {
  const Chaine nom = NomUnique();
  TVerrouNomme premier, second;
  EXPECT_EQ(premier.Prendre(nom), TVerrouNomme::vnPris);
  EXPECT_TRUE(premier.Tenu());
  EXPECT_EQ(second.Prendre(nom), TVerrouNomme::vnDejaTenu);
  EXPECT_FALSE(second.Tenu());
  TVerrouNomme autre;
  EXPECT_EQ(autre.Prendre(NomUnique()), TVerrouNomme::vnPris);
  premier.Relacher();
  EXPECT_EQ(second.Prendre(nom), TVerrouNomme::vnPris);
}

TEST(VerrouNomme, LibereALaDestruction) {
  const Chaine nom = NomUnique();
  {
    TVerrouNomme premier;
    ASSERT_EQ(premier.Prendre(nom), TVerrouNomme::vnPris);
  }
  TVerrouNomme second;
  EXPECT_EQ(second.Prendre(nom), TVerrouNomme::vnPris);
}

TEST(VerrouNomme, TenuParUnAutreProcessus) {
  const Chaine nom = NomUnique();
  TVerrouNomme verrou;
  ASSERT_EQ(verrou.Prendre(nom), TVerrouNomme::vnPris);
  const pid_t fils = ::fork();
  ASSERT_GE(fils, 0);
  if (fils == 0) {
    TVerrouNomme essai;
    ::_exit(essai.Prendre(nom) == TVerrouNomme::vnDejaTenu ? 0 : 1);
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
}

TEST(VerrouNomme, NomDeFichierSansSeparateur) {
  const Chaine chemin = TVerrouNomme::CheminVerrou(u"Global\\a/b c");
  EXPECT_EQ(chemin.substr(chemin.rfind(u'/') + 1), u"Global_a_b_c.lock");
}

}  // namespace

}  // namespace VerrouNommeTest
