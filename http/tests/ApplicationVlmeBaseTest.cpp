#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/MajGlobalesTablesXiViramel.h"
#include "datacore/ListeNetBases.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Fichier.h"
#include "http/ApplicationVlmeBase.h"
#include "platform/Environnement.h"
#include "platform/Guid.h"
#include "shell/PersistanceParametresApplicatif.h"

namespace ApplicationVlmeBaseTest {

namespace {

// The program folder of the test is a fresh temporary folder.
class ApplicationVlmeBaseEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = VersUtf8(RepertoireTemporaireSysteme() + u"essai-vlmebase-" + GUIDToString(NouveauGUID()));
    std::filesystem::create_directories(FDossier);
    ::setenv("MK_DOSSIER_PROGRAMME", FDossier.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("MK_DOSSIER_PROGRAMME");
    std::filesystem::remove_all(FDossier);
  }
  std::string FDossier;
};

}  // namespace

TEST_F(ApplicationVlmeBaseEssai, GlobalesEtPersistanceDeLInitialisationALArret) {
  TApplicationVlmeBase application;
  application.Initialiser();
  const IPtr<IMajGlobalesTablesXi> maj = TSingletonListeNetBases::GetListeNetBases()->GetMajGlobalesTablesXi();
  EXPECT_NE(dynamic_cast<TMajGlobalesTablesXiViramel*>(maj.get()), nullptr);
  const IPtr<IPersistanceParametresApplicatif> parametres = GetExtensionTypee<IPersistanceParametresApplicatif>();
  ASSERT_TRUE(parametres);
  // A program started without its parameter file writes it at once.
  auto* persistance = dynamic_cast<TPersistanceParametresApplicatif*>(parametres.get());
  ASSERT_NE(persistance, nullptr);
  EXPECT_TRUE(TFile::Exists(persistance->NomFichier()));

  application.Arreter();
  EXPECT_FALSE(TSingletonListeNetBases::GetListeNetBases()->GetMajGlobalesTablesXi());
  EXPECT_FALSE(GetExtensionTypee<IPersistanceParametresApplicatif>());
}

}  // namespace ApplicationVlmeBaseTest
