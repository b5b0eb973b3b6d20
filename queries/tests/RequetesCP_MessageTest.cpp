// Labels of letter templates and sent letters, with their defaults for rows
// that no longer exist.
#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "queries/RequetesCP_Message.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_LettreType.h"

namespace RequetesCP_MessageTest {

namespace {

class RequetesCP_MessageTest : public ::testing::Test {
 protected:
  RequetesCP_MessageTest()
      : FBase(NouvelleBaseXiTrvEssai()),
        FRequetes(FBase->XiFichierExterne(), FBase->XiLettreType(), FBase->XiLettreEnvoyee(), FBase->XiSMSType()) {}

  std::unique_ptr<TBaseXiTrvEssai> FBase;
  TRequetesMessage FRequetes;
};

TEST_F(RequetesCP_MessageTest, LibelleDeModele) {
  TypeLettreTypeCP modele{};
  modele.Libelle = u"Convocation";
  const uint32_t numero = CreerLigne(*FBase->XiLettreType(), modele);
  Chaine libelle = u"avant";
  FRequetes.LibelleModeleLettre(numero, u"défaut", libelle);
  EXPECT_EQ(libelle, u"Convocation");
  FRequetes.LibelleModeleLettreOuSupprime(numero, true, libelle);
  EXPECT_EQ(libelle, u"Convocation");
  FRequetes.LibelleModeleLettre(numero + 1, u"défaut", libelle);
  EXPECT_EQ(libelle, u"défaut");
}

TEST_F(RequetesCP_MessageTest, ModeleSupprime) {
  Chaine libelle = u"avant";
  FRequetes.LibelleModeleLettreOuSupprime(12, true, libelle);
  EXPECT_EQ(libelle, u"Supprimé");
  FRequetes.LibelleModeleLettreOuSupprime(12, false, libelle);
  EXPECT_EQ(libelle, u"");
}

TEST_F(RequetesCP_MessageTest, LibelleDeLettreEnvoyee) {
  TypeLettreEnvoyeeCP lettre{};
  lettre.LibelleLettreType = u"Avertissement";
  const uint32_t numero = CreerLigne(*FBase->XiLettreEnvoyee(), lettre);
  Chaine libelle;
  FRequetes.LibelleModeleDeLettreEnvoyee(numero, libelle);
  EXPECT_EQ(libelle, u"Avertissement");
  FRequetes.LibelleModeleDeLettreEnvoyee(numero + 1, libelle);
  EXPECT_EQ(libelle, u"");
}

}  // namespace

}  // namespace RequetesCP_MessageTest
