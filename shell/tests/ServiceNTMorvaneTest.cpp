#include "shell/ServiceNTMorvane.h"

#include <gtest/gtest.h>

#include "shell/tests/ArgumentsEssai.h"
#include <signal.h>

#include <chrono>

#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "shell/CmdLine.h"

namespace ServiceNTMorvaneTest {

namespace {

struct CasService {
  std::vector<Chaine> arguments;
  bool service;
};

const CasService kCasService[] = {
    {{u"prog", u"-svc"}, true},
    {{u"prog", u"/SVC"}, true},
    {{u"prog", u"-x", u"-Svc"}, true},
    {{u"prog", u"svc"}, false},
    {{u"prog", u"-svc2"}, false},
    {{u"prog", u"--", u"-svc"}, false},
    {{u"prog"}, false},
};

}  // namespace

TEST(ServiceNTMorvane, SwitchSvcQuelleQueSoitLaCasse) {
  for (const CasService& cas : kCasService) {
    TCmdLine::DefinirArguments(cas.arguments);
    TServiceNTMorvane service;
    EXPECT_EQ(service.EstLance(), cas.service) << VersUtf8(cas.arguments.back());
  }
}

TEST(ServiceNTMorvane, CycleDeVieDuService) {
  TCmdLine::DefinirArguments({u"prog", u"-svc"});
  TServiceNTMorvane service;
  int demandes = 0;
  service.SetDemandeFermeture([&] { ++demandes; });
  service.Demarrer();
  EXPECT_TRUE(service.EstDemarre());
  EXPECT_EQ(service.ServiceStatus().dwServiceType, 0x30u);
  EXPECT_EQ(service.ServiceStatus().dwControlsAccepted, SERVICE_ACCEPT_STOP);
  EXPECT_EQ(service.ServiceStatus().dwCurrentState, SERVICE_RUNNING);

  service.CtrlHandler(2);
  EXPECT_EQ(service.ServiceStatus().dwCurrentState, SERVICE_RUNNING);
  EXPECT_EQ(demandes, 0);

  service.Arreter();
  EXPECT_TRUE(service.ArretEnCours());
  EXPECT_EQ(service.ServiceStatus().dwCurrentState, SERVICE_STOP_PENDING);
  EXPECT_EQ(demandes, 1);
  service.Arreter();
  EXPECT_EQ(demandes, 1);

  service.ArreterThreadService();
  EXPECT_FALSE(service.EstDemarre());
  EXPECT_EQ(service.ServiceStatus().dwCurrentState, SERVICE_STOPPED);
}

TEST(ServiceNTMorvane, SigtermDemandeLArretSurLaBouclePrincipale) {
  TCmdLine::DefinirArguments({u"prog", u"-svc"});
  TServiceNTMorvane service;
  ApplicationPlateforme::Initialize();
  ApplicationPlateforme::Finalize();
  ASSERT_FALSE(ApplicationPlateforme::Terminated());
  service.Demarrer();
  ASSERT_EQ(raise(SIGTERM), 0);
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return service.ArretEnCours() && ApplicationPlateforme::Terminated(); },
                                    std::chrono::seconds(10)));
  EXPECT_EQ(service.ServiceStatus().dwCurrentState, SERVICE_STOP_PENDING);
  service.ArreterThreadService();
  // Clears the quit request for the tests that follow.
  ApplicationPlateforme::Initialize();
  ApplicationPlateforme::Finalize();
  EXPECT_EQ(service.ServiceStatus().dwCurrentState, SERVICE_STOPPED);
}

TEST(ServiceNTMorvane, ArreterThreadServiceSansDemarrageNeFaitRien) {
  TCmdLine::DefinirArguments({u"prog"});
  TServiceNTMorvane service;
  service.ArreterThreadService();
  EXPECT_EQ(service.ServiceStatus().dwCurrentState, 0u);
}

TEST(ServiceNTMorvane, TexteDesParametres) {
  TCmdLine::DefinirArguments({u"prog"});
  TServiceNTMorvane service;
  service.FParametresLigneDeCommande = {u"-adrsrv", u"10.0.0.1"};
  EXPECT_EQ(service.TexteParametresLigneDeCommande(), u" \"-adrsrv\" \"10.0.0.1\"");
}

}  // namespace ServiceNTMorvaneTest
