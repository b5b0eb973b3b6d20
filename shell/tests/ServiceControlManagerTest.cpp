#include "shell/ServiceControlManager.h"

#include <gtest/gtest.h>

#include "shell/tests/ArgumentsEssai.h"
#include <sys/stat.h>

#include "platform/Environnement.h"
#include "platform/ListeChaines.h"
#include "shell/CmdLine.h"
#include "shell/MkRegistre.h"
#include "shell/ServiceNTMorvane.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "shell/tests/SystemctlEssai.h"

namespace ServiceControlManagerTest {

namespace {

// The words of an ExecStart line as systemd reads them back: double-quoted
// words with C escapes, then "%%" and "$$" made single.
std::vector<Chaine> MotsExecStart(const Chaine& ALigne) {
  std::vector<Chaine> mots;
  size_t i = 0;
  while (i < ALigne.size()) {
    if (ALigne[i] == u' ') {
      ++i;
      continue;
    }
    EXPECT_EQ(ALigne[i], u'"') << "mot sans guillemets";
    ++i;
    Chaine mot;
    while (i < ALigne.size() && ALigne[i] != u'"') {
      if (ALigne[i] == u'\\') {
        const char16_t suivant = ALigne[i + 1];
        if (suivant == u'n') {
          mot += u'\n';
        } else if (suivant == u't') {
          mot += u'\t';
        } else if (suivant == u'r') {
          mot += u'\r';
        } else if (suivant == u'x') {
          mot += static_cast<char16_t>(std::stoi(VersUtf8(ALigne.substr(i + 2, 2)), nullptr, 16));
          i += 2;
        } else {
          mot += suivant;
        }
        i += 2;
      } else {
        mot += ALigne[i++];
      }
    }
    ++i;
    Chaine simple;
    for (size_t j = 0; j < mot.size(); ++j) {
      simple += mot[j];
      if ((mot[j] == u'%' || mot[j] == u'$') && j + 1 < mot.size() && mot[j + 1] == mot[j]) ++j;
    }
    mots.push_back(simple);
  }
  return mots;
}

Chaine LigneExecStart(const Chaine& ATexte) {
  const size_t debut = ATexte.find(u"ExecStart=") + 10;
  return ATexte.substr(debut, ATexte.find(u'\n', debut) - debut);
}

struct CasQuote {
  Chaine argument;
  Chaine attendu;
};

const CasQuote kCasQuote[] = {
    {u"simple", u"\"simple\""},
    {u"", u"\"\""},
    {u"deux mots", u"\"deux mots\""},
    {u"a\" \"-svc", u"\"a\\\" \\\"-svc\""},
    {u"c:\\dossier\\", u"\"c:\\\\dossier\\\\\""},
    {u"$HOME ${PATH}", u"\"$$HOME $${PATH}\""},
    {u"%n %%", u"\"%%n %%%%\""},
    {u"ligne\nExecStartPre=/bin/rm", u"\"ligne\\nExecStartPre=/bin/rm\""},
    {u"\x01\t", u"\"\\x01\\t\""},
    {u"élève", u"\"élève\""},
};

std::unique_ptr<TServiceNTMorvane> Service(const Chaine& AIdentifiant) {
  TCmdLine::DefinirArguments({u"prog"});
  auto service = std::make_unique<TServiceNTMorvane>();
  service->SetIdentifiant(AIdentifiant);
  service->SetTitre(u"Serveur web 100%");
  service->FDescription = u"Publication\nweb";
  return service;
}

std::vector<Chaine> Appel(std::initializer_list<Chaine> AArguments) { return std::vector<Chaine>(AArguments); }

}  // namespace

TEST(ServiceControlManager, QuoterPourExecStart) {
  for (const CasQuote& cas : kCasQuote) {
    EXPECT_EQ(TServiceControlManager::QuoterPourExecStart(cas.argument), cas.attendu) << VersUtf8(cas.argument);
    EXPECT_EQ(MotsExecStart(TServiceControlManager::QuoterPourExecStart(cas.argument)),
              std::vector<Chaine>{cas.argument})
        << VersUtf8(cas.argument);
  }
}

TEST(ServiceControlManager, TexteDeLUnite) {
  auto service = Service(u"ServeurWeb");
  service->FParametresLigneDeCommande = {u"-adrsrv", u"10.0.0.1"};
  EXPECT_EQ(TServiceControlManager::TexteUnite(*service, u"/opt/serveur/ServeurPublicationWeb"),
            u"# Publication web\n"
            u"[Unit]\n"
            u"Description=Morvane - Serveur web 100%%\n"
            u"StartLimitIntervalSec=0\n"
            u"\n[Service]\n"
            u"Type=simple\n"
            u"ExecStart=\"/opt/serveur/ServeurPublicationWeb\" \"-adrsrv\" \"10.0.0.1\" \"-svc\"\n"
            u"Restart=on-failure\n"
            u"RestartSec=60\n"
            u"TimeoutStopSec=90\n"
            u"\n[Install]\n"
            u"WantedBy=multi-user.target\n");
}

TEST(ServiceControlManager, UnArgumentNePeutEnInjecterUnAutre) {
  auto service = Service(u"ServeurWeb");
  service->SetTitre(u"titre\nExecStartPre=/bin/false \\");
  service->FParametresLigneDeCommande = {u"x\" \"-y", u"a\\", u"$USER", u"%h", u"l1\nExecStartPre=/bin/false"};
  const Chaine texte = TServiceControlManager::TexteUnite(*service, u"/opt/mon dossier/%prog\"");
  EXPECT_EQ(MotsExecStart(LigneExecStart(texte)),
            (std::vector<Chaine>{u"/opt/mon dossier/%prog\"", u"x\" \"-y", u"a\\", u"$USER", u"%h",
                                 u"l1\nExecStartPre=/bin/false", u"-svc"}));
  EXPECT_EQ(texte.find(u"\nExecStartPre"), Chaine::npos);
  EXPECT_NE(texte.find(u"Description=Morvane - titre ExecStartPre=/bin/false\n"), Chaine::npos);
}

TEST(ServiceControlManager, InstallationEcritLUniteEtLActive) {
  SystemctlEssai systemctl;
  auto service = Service(u"ServeurWeb");
  service->FParametresLigneDeCommande = {u"-portsrv", u"4999"};
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(*service));
  const std::string texte = systemctl.Lire("ServeurWeb.service");
  EXPECT_EQ(DepuisUtf8(texte), TServiceControlManager::TexteUnite(*service, CheminExecutable()));
  struct stat etat {};
  ASSERT_EQ(stat(systemctl.Chemin("ServeurWeb.service").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 07777, 0644u);
  EXPECT_EQ(systemctl.Appels, (std::vector<std::vector<Chaine>>{Appel({u"systemctl", u"daemon-reload"}),
                                                                 Appel({u"systemctl", u"enable", u"ServeurWeb.service"})}));
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(*service));
}

TEST(ServiceControlManager, InstallationRefusee) {
  SystemctlEssai systemctl;
  TCmdLine::DefinirArguments({u"prog", u"/svc"});
  TServiceNTMorvane enService;
  enService.SetIdentifiant(u"ServeurWeb");
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(enService));
  for (const Chaine identifiant : {u"", u"../etc/passwd", u"a b", u".cache", u"a/b"}) {
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(*Service(identifiant))) << VersUtf8(identifiant);
  }
  EXPECT_TRUE(systemctl.Appels.empty());
  EXPECT_FALSE(systemctl.Existe("ServeurWeb.service"));
}

TEST(ServiceControlManager, DossierDesUnitesAbsent) {
  SystemctlEssai systemctl;
  TServiceControlManager::DefinirDossierUnites(DepuisUtf8(systemctl.Chemin("absent")));
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(*Service(u"ServeurWeb")));
  EXPECT_FALSE(systemctl.Existe("absent"));
  EXPECT_TRUE(systemctl.Appels.empty());
}

TEST(ServiceControlManager, EchecDeSystemctl) {
  SystemctlEssai systemctl;
  systemctl.CodeSortie = 1;
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(*Service(u"ServeurWeb")));
}

TEST(ServiceControlManager, GroupeAjouteUneSeuleFoisALOrdreDesGroupes) {
  DossierEssaiConfiguration dossier;
  SystemctlEssai systemctl;
  MkRegistre::TRegistre registre(u"SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder");
  TStringList groupes;
  groupes.Add(u"Base");
  registre.EcrireMachineClefMultiStr(u"List", groupes);
  auto service = Service(u"ServeurWeb");
  service->SetNomGroupe(u"Morvane");
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(*service));
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(*service));
  TStringList lus;
  registre.LireMachineClefMultiStr(u"List", lus);
  ASSERT_EQ(lus.Count(), 2);
  EXPECT_EQ(lus[0], u"Base");
  EXPECT_EQ(lus[1], u"Morvane");
}

TEST(ServiceControlManager, Desinstallation) {
  SystemctlEssai systemctl;
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT(u"ServeurWeb"));
  EXPECT_TRUE(systemctl.Appels.empty());
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(*Service(u"ServeurWeb")));
  systemctl.Appels.clear();
  ASSERT_TRUE(TServiceControlManager::DesinstallerServiceNT(*Service(u"ServeurWeb")));
  EXPECT_FALSE(systemctl.Existe("ServeurWeb.service"));
  EXPECT_EQ(systemctl.Appels, (std::vector<std::vector<Chaine>>{Appel({u"systemctl", u"disable", u"ServeurWeb.service"}),
                                                                 Appel({u"systemctl", u"daemon-reload"})}));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"ServeurWeb"), 0u);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"ServeurWeb"));
}

TEST(ServiceControlManager, EtatsDuService) {
  SystemctlEssai systemctl;
  systemctl.Ecrire("ServeurWeb.service", "[Unit]\nDescription=Morvane - W\n");
  const std::pair<std::string, uint32_t> kEtats[] = {
      {"active", SERVICE_RUNNING},         {"reloading", SERVICE_RUNNING},   {"activating", SERVICE_START_PENDING},
      {"deactivating", SERVICE_STOP_PENDING}, {"inactive", SERVICE_STOPPED}, {"failed", SERVICE_STOPPED},
      {"", 0u}};
  for (const auto& [texte, etat] : kEtats) {
    systemctl.Etats[u"ServeurWeb.service"] = texte;
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"ServeurWeb"), etat) << texte;
  }
  EXPECT_EQ(systemctl.Appels.back(),
            Appel({u"systemctl", u"show", u"--property=ActiveState", u"--value", u"ServeurWeb.service"}));
  systemctl.CodeSortie = 1;
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"ServeurWeb"), 0u);
}

TEST(ServiceControlManager, StopperService) {
  SystemctlEssai systemctl;
  EXPECT_FALSE(TServiceControlManager::StopperServiceNT(u"ServeurWeb"));
  systemctl.Ecrire("ServeurWeb.service", "[Unit]\n");
  EXPECT_TRUE(TServiceControlManager::StopperServiceNT(u"ServeurWeb"));
  EXPECT_EQ(systemctl.Appels.back(), Appel({u"systemctl", u"stop", u"--no-block", u"ServeurWeb.service"}));
  systemctl.CodeSortie = 5;
  EXPECT_FALSE(TServiceControlManager::StopperServiceNT(u"ServeurWeb"));
}

TEST(ServiceControlManager, ChercherServicesMorvane) {
  SystemctlEssai systemctl;
  systemctl.Ecrire("a.service", "[Unit]\nDescription=Morvane - Serveur web 100%%\n[Service]\nExecStart=\"/opt/S/Web\" \"-svc\"\n");
  systemctl.Ecrire("b.service", "[Unit]\nDescription=Morvane - Client\n[Service]\nExecStart=/opt/s/web -svc\n");
  systemctl.Ecrire("c.service", "[Unit]\nDescription=Autre - Serveur web\n[Service]\nExecStart=\"/opt/S/Web\"\n");
  systemctl.Ecrire("d.timer", "[Unit]\nDescription=Morvane - Minuterie\n");
  TStringList idents;
  TStringList titres;
  ASSERT_TRUE(TServiceControlManager::ChercherServicesMorvane(idents, titres, u"", u""));
  ASSERT_EQ(idents.Count(), 2);
  EXPECT_EQ(idents[0], u"a");
  EXPECT_EQ(titres[0], u"Morvane - Serveur web 100%");
  EXPECT_EQ(idents[1], u"b");

  TStringList idents2;
  TStringList titres2;
  ASSERT_TRUE(TServiceControlManager::ChercherServicesMorvane(idents2, titres2, u"", u"Serveur"));
  ASSERT_EQ(idents2.Count(), 1);
  EXPECT_EQ(idents2[0], u"a");
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceMorvane(u"serveur", u""));

  TStringList idents3;
  TStringList titres3;
  ASSERT_TRUE(TServiceControlManager::ChercherServicesMorvane(idents3, titres3, u"/OPT/s/web", u""));
  ASSERT_EQ(idents3.Count(), 2);
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceMorvane(u"", u"/opt/autre"));
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceMorvane());
}

TEST(ServiceControlManager, AucunServiceMorvane) {
  SystemctlEssai systemctl;
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceMorvane());
  TServiceControlManager::DefinirDossierUnites(DepuisUtf8(systemctl.Chemin("absent")));
  TListeServices liste;
  EXPECT_FALSE(liste.Charger());
  EXPECT_EQ(liste.NombreServices(), 0);
  EXPECT_EQ(liste.Service(0), nullptr);
  EXPECT_EQ(liste.Service(1), nullptr);
}

TEST(ServiceControlManager, DesinstallerServicesMorvaneRapporte) {
  SystemctlEssai systemctl;
  systemctl.Ecrire("a.service", "[Unit]\nDescription=Morvane - Serveur A\n");
  systemctl.Ecrire("b.service", "[Unit]\nDescription=Morvane - Serveur B\n");
  systemctl.Ecrire("c.service", "[Unit]\nDescription=Morvane - Client\n");
  Chaine rapport = u"ancien";
  ASSERT_TRUE(TServiceControlManager::DesinstallerServicesMorvane(u"Serveur", rapport));
  EXPECT_EQ(rapport,
            u"Le service Morvane - Serveur A a été supprimé, il n'est plus enregistré comme service Windows ...\r\n"
            u"Le service Morvane - Serveur B a été supprimé, il n'est plus enregistré comme service Windows ...");
  EXPECT_FALSE(systemctl.Existe("a.service"));
  EXPECT_TRUE(systemctl.Existe("c.service"));
  EXPECT_FALSE(TServiceControlManager::DesinstallerServicesMorvane(u"Serveur", rapport));
  EXPECT_EQ(rapport, u"");
}

}  // namespace ServiceControlManagerTest
