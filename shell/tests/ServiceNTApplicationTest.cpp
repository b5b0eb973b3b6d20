#include "shell/ServiceNTApplication.h"

#include <gtest/gtest.h>

#include "shell/tests/ArgumentsEssai.h"

#include "foundation/ClasseFinalisable.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/CmdLine.h"
#include "shell/ServiceNTMorvane.h"
#include "shell/tests/SystemctlEssai.h"

namespace ServiceNTApplicationTest {

namespace {

class ServiceNTApplication : public ::testing::Test {
 protected:
  void TearDown() override {
    TApplicationMorvane::DefinirCrochetsServiceNT(TCrochetsServiceNT{});
    TApplicationCommuneMorvane::DefinirActionsLigneDeCommande(nullptr);
    ExecuterFinalisations();
  }
};

}  // namespace

TEST_F(ServiceNTApplication, LeGabaritInstalleLeServiceParLaLigneDeCommande) {
  SystemctlEssai systemctl;
  TCmdLine::DefinirArguments({u"/opt/serveur/ServeurPublicationWeb", u"-InstallerServiceNT", u"-Identifiant",
                              u"ServeurWeb", u"-Titre", u"Serveur web", u"-Descriptif", u"Publication",
                              u"-NomApplication", u"VIRAMEL", u"-portsrv", u"49300"});
  BrancherServiceNTApplication();
  TApplicationCommuneMorvane application;
  EXPECT_FALSE(application.EstLanceEnServiceNT());
  EXPECT_TRUE(application.TraiterLigneDeCommande());
  ASSERT_TRUE(systemctl.Existe("ServeurWeb.service"));
  const std::string unite = systemctl.Lire("ServeurWeb.service");
  EXPECT_NE(unite.find("Description=Morvane - Serveur web\n"), std::string::npos);
  EXPECT_NE(unite.find("\"-portsrv\" \"49300\" \"-svc\"\n"), std::string::npos);
  EXPECT_EQ(systemctl.Appels.back(), (std::vector<Chaine>{u"systemctl", u"enable", u"ServeurWeb.service"}));
}

TEST_F(ServiceNTApplication, ModeServiceVuParLeGabarit) {
  TCmdLine::DefinirArguments({u"/opt/serveur/ServeurPublicationWeb", u"-SVC"});
  BrancherServiceNTApplication();
  TApplicationCommuneMorvane application;
  EXPECT_TRUE(application.EstLanceEnServiceNT());
  EXPECT_FALSE(application.TraiterLigneDeCommande());
}

}  // namespace ServiceNTApplicationTest
