#include "shell/LigneDeCommandeService.h"

#include <gtest/gtest.h>

#include "shell/tests/ArgumentsEssai.h"

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "shell/CmdLine.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/RecuperateurConfiguration.h"
#include "shell/ServiceNTMorvane.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "shell/tests/SystemctlEssai.h"

namespace LigneDeCommandeServiceTest {

namespace {

// Records what the actions asked of the application.
struct ApplicationEssai {
  ApplicationEssai() {
    Application.InstallerServiceNT = [this](const Chaine& ANom) {
      Journal.push_back(u"installer " + ANom);
      EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID) || !AvecInformation);
      return true;
    };
    Application.DesinstallerServiceNT = [this](const Chaine& ANom) {
      Journal.push_back(u"desinstaller " + ANom);
      return true;
    };
    Application.AfficherErreur = [this](const Chaine& AMessage) { Journal.push_back(u"erreur " + AMessage); };
    Application.AfficherMessage = [this](const Chaine& AMessage) { Journal.push_back(u"message " + AMessage); };
    Application.DefinirIdentiteServiceNT = [this] { Journal.push_back(u"identite"); };
  }
  TApplicationLigneDeCommande Application;
  std::vector<Chaine> Journal;
  bool AvecInformation = false;
};

std::unique_ptr<TServiceNTMorvane> Arguments(std::vector<Chaine> AArguments) {
  AArguments.insert(AArguments.begin(), u"/opt/serveur/ServeurPublicationWeb");
  TCmdLine::DefinirArguments(std::move(AArguments));
  return std::make_unique<TServiceNTMorvane>();
}

IPtr<IPersistanceParametresApplicatif> Relire() {
  return IPtr<IPersistanceParametresApplicatif>(
      new TPersistanceParametresApplicatif(Chaine(), IPtr<IRecuperateurConfiguration>()));
}

}  // namespace

TEST(LigneDeCommandeService, SansActionRendFaux) {
  ApplicationEssai essai;
  auto service = Arguments({u"-Identifiant", u"x", u"installerservicent", u"-installerservicent"});
  EXPECT_FALSE(TraiterLigneDeCommandeCommune(*service, essai.Application));
  EXPECT_FALSE(TraiterLigneDeCommandeServeurHttp(*service, essai.Application));
  EXPECT_TRUE(essai.Journal.empty());
}

TEST(LigneDeCommandeService, InstallationAvecLesSwitchsLongs) {
  ApplicationEssai essai;
  auto service = Arguments({u"/InstallerServiceNT", u"-Identifiant", u"ServeurWeb", u"-Titre", u"Serveur web",
                            u"-Descriptif", u"Publication", u"-Groupe", u"Morvane", u"-NomApplication", u"VIRAMEL",
                            u"-adrsrv", u"10.0.0.1 \"x\"", u"--", u"-gdb"});
  EXPECT_TRUE(TraiterLigneDeCommandeCommune(*service, essai.Application));
  EXPECT_EQ(essai.Journal, std::vector<Chaine>{u"installer VIRAMEL"});
  EXPECT_EQ(service->Identifiant(), u"ServeurWeb");
  EXPECT_EQ(service->Titre(), u"Serveur web");
  EXPECT_EQ(service->FDescription, u"Publication");
  EXPECT_EQ(service->NomGroupe(), u"Morvane");
  EXPECT_EQ(service->FParametresLigneDeCommande, (std::vector<Chaine>{u"-adrsrv", u"10.0.0.1 \"x\""}));
}

TEST(LigneDeCommandeService, SwitchRequisManquant) {
  struct Cas {
    std::vector<Chaine> arguments;
    Chaine message;
  };
  const Cas kCas[] = {
      {{u"-InstallerServiceNT", u"-Identifiant", u"S", u"-Descriptif", u"D", u"-NomApplication", u"N"},
       u"erreur Paramètre \"Titre\" manquant"},
      {{u"-InstallerServiceNT", u"-identifiant", u"S", u"-Titre", u"T", u"-Descriptif", u"D", u"-NomApplication", u"N"},
       u"erreur Paramètre \"Identifiant\" manquant"},
      {{u"-DesinstallerServiceNT", u"-Identifiant", u"S"}, u"erreur Paramètre \"NomApplication\" manquant"},
      {{u"-DesinstallerServicesNTMorvane"}, u"erreur Paramètre \"Critere\" manquant"},
  };
  for (const Cas& cas : kCas) {
    ApplicationEssai essai;
    auto service = Arguments(cas.arguments);
    EXPECT_TRUE(TraiterLigneDeCommandeCommune(*service, essai.Application));
    EXPECT_EQ(essai.Journal, std::vector<Chaine>{cas.message}) << VersUtf8(cas.message);
  }
}

TEST(LigneDeCommandeService, LaDerniereActionDeLaListeLEmporte) {
  ApplicationEssai essai;
  auto service = Arguments({u"-DesinstallerServiceNT", u"-InstallerServiceNT", u"-Identifiant", u"S",
                            u"-NomApplication", u"VIRAMEL", u"-Groupe"});
  EXPECT_TRUE(TraiterLigneDeCommandeCommune(*service, essai.Application));
  EXPECT_EQ(essai.Journal, std::vector<Chaine>{u"desinstaller VIRAMEL"});
  EXPECT_EQ(service->NomGroupe(), u"");
}

TEST(LigneDeCommandeService, DesinstallationDeTousLesServicesMorvane) {
  SystemctlEssai systemctl;
  systemctl.Ecrire("a.service", "[Unit]\nDescription=Morvane - Serveur A\n");
  ApplicationEssai essai;
  auto service = Arguments({u"-DesinstallerServicesNTMorvane", u"-Critere", u"Serveur"});
  EXPECT_TRUE(TraiterLigneDeCommandeCommune(*service, essai.Application));
  EXPECT_EQ(essai.Journal, std::vector<Chaine>{u"message Le service Morvane - Serveur A a été supprimé, il n'est plus "
                                               u"enregistré comme service Windows ..."});
  essai.Journal.clear();
  EXPECT_TRUE(TraiterLigneDeCommandeCommune(*service, essai.Application));
  EXPECT_TRUE(essai.Journal.empty());
}

TEST(LigneDeCommandeService, SwitchsCourtsEcriventLesParametresPuisInstallent) {
  DossierEssaiConfiguration dossier({});
  ApplicationEssai essai;
  essai.AvecInformation = true;
  auto service = Arguments({u"-install", u"-adrsrv", u"192.168.1.10", u"/portsrv", u"49300", u"-portsoap", u"8080",
                            u"-traceapplication", u"2"});
  EXPECT_TRUE(TraiterLigneDeCommandeServeurHttp(*service, essai.Application));
  EXPECT_EQ(essai.Journal, (std::vector<Chaine>{u"identite", u"installer VIRAMEL"}));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IInformationApplicationJV::IID));

  auto persistance = Relire();
  IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
  IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
  EXPECT_EQ(serviceNT->GetAdresseIPServeur(), u"192.168.1.10");
  EXPECT_EQ(serviceNT->GetPortTCPServeur(), u"49300");
  EXPECT_EQ(webAdmin->GetPortTCP(), u"8080");
  EXPECT_TRUE(webAdmin->GetAdministrable());
  IDOMElement noeud;
  int32_t format = 0;
  bool recupere = false;
  ASSERT_TRUE(persistance->LireNoeud(kNoeudTracesApplicationServeurHttp, noeud, format, recupere));
  const TNoeudXml actif = noeud.SelectionnerNoeud(u"ACTIF");
  ASSERT_TRUE(actif);
  EXPECT_EQ(actif.Texte(), u"1");
}

TEST(LigneDeCommandeService, InstallPuisUninstall) {
  DossierEssaiConfiguration dossier({});
  ApplicationEssai essai;
  auto service = Arguments({u"-uninstall", u"-install", u"-portsoap", u"", u"-traceapplication", u"abc"});
  EXPECT_TRUE(TraiterLigneDeCommandeServeurHttp(*service, essai.Application));
  EXPECT_EQ(essai.Journal, (std::vector<Chaine>{u"identite", u"installer VIRAMEL", u"desinstaller VIRAMEL"}));
  IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(Relire()));
  EXPECT_EQ(webAdmin->GetPortTCP(), u"");
  EXPECT_FALSE(webAdmin->GetAdministrable());
}

TEST(LigneDeCommandeService, ErreursDesSwitchsCourtsSilencieuses) {
  DossierEssaiConfiguration dossier({});
  ApplicationEssai essai;
  essai.Application.DefinirIdentiteServiceNT = [] { throw Exception(u"identité impossible"); };
  auto service = Arguments({u"-uninstall"});
  EXPECT_TRUE(TraiterLigneDeCommandeServeurHttp(*service, essai.Application));
  EXPECT_TRUE(essai.Journal.empty());
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID));
}

}  // namespace LigneDeCommandeServiceTest
