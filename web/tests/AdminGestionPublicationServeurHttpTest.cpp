#include "web/AdminGestionPublicationServeurHttp.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/BlackListServeurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/FilsRequetesHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "shell/CustomJournal.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/OptionsProduits.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "shell/tests/ProgrammeEssai.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/GestionnaireServeurHttp.h"
#include "web/ParametresENT.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "web/VlmWebService.h"
#include "web/tests/NavigateurSessionsEssai.h"
#include "web/tests/PersistanceEssai.h"

namespace AdminGestionPublicationServeurHttpTest {

namespace {

const char* const kFichier = "programme/Serveur.xcfg";
const char* const kJournal = "programme/Journaux/ServeurHttp/Application/";

// The blacklist's base with lists that answer nothing.
using TBlackListPublicationEssai = TBlackListNavigateurEssai;

// The web-publication service of the main server: records the rows asked
// to change, or refuses.
class TServicePublicationEssai : public TObjetInterfacable, public IServicePublicationSurInternet {
 public:
  TServicePublicationEssai() : TObjetInterfacable(true) {}
  void Creer(uint32_t, const Chaine&, uint32_t, TypeHttpVariable, const Chaine&, uint32_t, bool, uint32_t&) override {}
  void ModifierValeur(uint32_t, const Chaine&, bool) override {}
  void ModifierRang(uint32_t, uint32_t, bool) override {}
  void ModifierPublie(uint32_t ANumero, bool APublie, bool AModifie) override {
    if (Refuser) throw Exception(u"refusé par le serveur");
    Appels.push_back({ANumero, APublie, AModifie});
  }
  void Supprimer(uint32_t) override {}
  struct Appel {
    uint32_t Numero;
    bool Publie;
    bool Modifie;
  };
  std::vector<Appel> Appels;
  bool Refuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePublicationEssai, IServicePublicationSurInternet>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Records the "active" flag of each change of publication.
struct TAbonnePublication {
  std::vector<bool> Changements;
  void Recevoir(TPublisher*, TOpenArray<Chaine>, void* AData) { Changements.push_back(*static_cast<bool*>(AData)); }
};

// A program folder with its parameter file, the application journal and,
// when asked, the space server.
class Publication : public ::testing::Test {
 protected:
  void SetUp() override {
    Persistance = IPtr<TPersistanceEssai>(new TPersistanceEssai(Dossier.CheminU(kFichier), false));
    Journal = std::make_unique<TJournalHttpPeriodiqueSimple>(
        u"Application", Dossier.CheminU(kJournal) + u".log", true, false, false, 20, true);
    Journal->SetActif(true);
    Contexte.Persistance = IPtr<IPersistanceParametresApplicatif>(Persistance.get());
    Contexte.Journal = Journal.get();
    Contexte.ConnecteAuServeur = [this] { return Connecte; };
    GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
  }
  void TearDown() override {
    ServicesEchangeWeb() = TServicesEchangeWeb();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
    // The program-wide options a test changed are the next tests' defaults
    // again (the spaces' pages redirect to CAS by them).
    GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
  }
  IPtr<TAdminGestionPublicationServeurHttp> Ouvrir() {
    return IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(Contexte));
  }
  using TServeurEssai = std::unique_ptr<TServeurHttpViramel>;
  TServeurEssai Serveur() {
    TypeContexteServeurHttpViramel contexte;
    contexte.Repertoire = Dossier.CheminU("programme/");
    return TServeurEssai(new TServeurHttpViramel(contexte));
  }
  // Today's lines of the application journal.
  std::string LignesJournal() const {
    for (const auto& entree : std::filesystem::directory_iterator(Dossier.Chemin(kJournal))) {
      std::ifstream f(entree.path(), std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(f), {});
    }
    return std::string();
  }
  void EcrireGroupe(const std::string& AGroupe) {
    Dossier.Ecrire(kFichier, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"21.0.0.15\">" + AGroupe +
                                 "</ROOT>");
    Persistance->Charger();
  }

  DossierEssaiConfiguration Dossier;
  IPtr<TPersistanceEssai> Persistance;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> Journal;
  TypeContextePublicationServeurHttp Contexte;
  bool Connecte = true;
};

}  // namespace

TEST_F(Publication, GroupeAbsentEcritAvecLesDefauts) {
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  EXPECT_EQ(Persistance->Enregistrements, 1);
  const std::string fichier = Dossier.Lire(kFichier);
  const std::string attendu =
      "\t<PARAMETRESPUBLICATION VERSION=\"1\">\r\n"
      "\t\t<PORT>80</PORT>\r\n"
      "\t\t<ADRESSE>0.0.0.0</ADRESSE>\r\n"
      "\t\t<OPTIONS>\r\n"
      "\t\t\t<AUTOPUBLICATION>0</AUTOPUBLICATION>\r\n"
      "\t\t\t<AUTORISERMORVANE>0</AUTORISERMORVANE>\r\n"
      "\t\t\t<COMPRESSIONHTTP>1</COMPRESSIONHTTP>\r\n"
      "\t\t\t<CONTROLENAVIGATEUR>1</CONTROLENAVIGATEUR>\r\n"
      "\t\t\t<KEEPALIVE>0</KEEPALIVE>\r\n"
      "\t\t</OPTIONS>\r\n"
      "\t\t<SECURITE>\r\n"
      "\t\t\t<QUARANTAINEIPSUSPECTE>1</QUARANTAINEIPSUSPECTE>\r\n"
      "\t\t\t<DUREEQUARANTAINEIPSUSPECTE>0</DUREEQUARANTAINEIPSUSPECTE>\r\n"
      "\t\t\t<NOMBRETENTATIVESAVANTBLACKLISTAGE>4</NOMBRETENTATIVESAVANTBLACKLISTAGE>\r\n"
      "\t\t\t<QUARANTAINEPROXYSUSPECT>1</QUARANTAINEPROXYSUSPECT>\r\n"
      "\t\t\t<CONSERVERFICHIERSAISIE>0</CONSERVERFICHIERSAISIE>\r\n";
  EXPECT_NE(fichier.find(attendu), std::string::npos) << fichier;
  EXPECT_EQ(p->GetPort(), u"80");
  EXPECT_EQ(p->GetAdresse(), u"0.0.0.0");
  EXPECT_TRUE(p->GetQuarantaineIPSuspecte());
  EXPECT_TRUE(p->GetCompression());
  EXPECT_TRUE(p->GetControleNavigateur());
  EXPECT_FALSE(p->GetPublicationActive());
  // A new start reads the same.
  IPtr<TAdminGestionPublicationServeurHttp> relu = Ouvrir();
  EXPECT_TRUE(relu->GetQuarantaineIPSuspecte());
  EXPECT_EQ(Persistance->Enregistrements, 1);
}

TEST_F(Publication, ClesManquantesOuIllisibles) {
  EcrireGroupe(
      "<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>8080</PORT><OPTIONS><AUTOPUBLICATION>1</AUTOPUBLICATION>"
      "<KEEPALIVE>oui</KEEPALIVE></OPTIONS><SECURITE><NOMBRETENTATIVESAVANTBLACKLISTAGE>x"
      "</NOMBRETENTATIVESAVANTBLACKLISTAGE><IPPRIVILEGIEES><IP>10.0.0.9</IP><IP>10.0.0.1</IP></IPPRIVILEGIEES>"
      "<IPPROXYINTERDITES><IP>192.0.2.7</IP></IPPROXYINTERDITES></SECURITE></PARAMETRESPUBLICATION>");
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  EXPECT_EQ(p->GetPort(), u"8080");
  EXPECT_EQ(p->GetAdresse(), u"0.0.0.0");
  EXPECT_TRUE(p->GetPublicationAutomatique());
  EXPECT_FALSE(p->GetKeepAlive());
  EXPECT_TRUE(p->GetCompression());
  // A group without the key: the quarantine takes a new group's default.
  EXPECT_TRUE(p->GetQuarantaineIPSuspecte());
  EXPECT_EQ(p->GetNbrTentativesAvantBlacklist(), 4);
  EXPECT_TRUE(p->GetQuarantaineProxySuspect());
  EXPECT_EQ(p->ListeIPAdressesPrivilegiees(), (std::vector<Chaine>{u"10.0.0.1", u"10.0.0.9"}));
  EXPECT_EQ(p->ListeIPProxyInterdites(), (std::vector<Chaine>{u"192.0.2.7"}));
  // Keys were missing: the group is written whole.
  EXPECT_EQ(Persistance->Enregistrements, 1);
}

// A group without its security block, or with one key missing, reads each
// missing key as a new group has it (the quarantine on) and is written back
// whole; a complete group is read as it is and not written.
TEST_F(Publication, BlocSecuriteIncomplet) {
  const std::string complet =
      "<OPTIONS><AUTOPUBLICATION>1</AUTOPUBLICATION><AUTORISERMORVANE>0</AUTORISERMORVANE>"
      "<COMPRESSIONHTTP>1</COMPRESSIONHTTP><CONTROLENAVIGATEUR>1</CONTROLENAVIGATEUR><KEEPALIVE>0</KEEPALIVE>"
      "</OPTIONS>";
  const std::string listes = "<IPPRIVILEGIEES/><IPPROXYINTERDITES/>";
  const struct {
    const char* Nom;
    std::string Securite;
    bool Quarantaine;
    int32_t Duree;
    int32_t Tentatives;
    bool Reecrit;
  } cas[] = {
      {"sans bloc", "", true, 0, 4, true},
      {"bloc vide", "<SECURITE/>", true, 0, 4, true},
      {"quarantaine absente",
       "<SECURITE><DUREEQUARANTAINEIPSUSPECTE>2</DUREEQUARANTAINEIPSUSPECTE><NOMBRETENTATIVESAVANTBLACKLISTAGE>6"
       "</NOMBRETENTATIVESAVANTBLACKLISTAGE><QUARANTAINEPROXYSUSPECT>1</QUARANTAINEPROXYSUSPECT>"
       "<CONSERVERFICHIERSAISIE>0</CONSERVERFICHIERSAISIE>" + listes + "</SECURITE>",
       true, 2, 6, true},
      {"liste absente",
       "<SECURITE><QUARANTAINEIPSUSPECTE>0</QUARANTAINEIPSUSPECTE><DUREEQUARANTAINEIPSUSPECTE>2"
       "</DUREEQUARANTAINEIPSUSPECTE><NOMBRETENTATIVESAVANTBLACKLISTAGE>6</NOMBRETENTATIVESAVANTBLACKLISTAGE>"
       "<QUARANTAINEPROXYSUSPECT>1</QUARANTAINEPROXYSUSPECT><CONSERVERFICHIERSAISIE>0</CONSERVERFICHIERSAISIE>"
       "<IPPRIVILEGIEES/></SECURITE>",
       false, 2, 6, true},
      {"complet, quarantaine coupée par l'administrateur",
       "<SECURITE><QUARANTAINEIPSUSPECTE>0</QUARANTAINEIPSUSPECTE><DUREEQUARANTAINEIPSUSPECTE>2"
       "</DUREEQUARANTAINEIPSUSPECTE><NOMBRETENTATIVESAVANTBLACKLISTAGE>6</NOMBRETENTATIVESAVANTBLACKLISTAGE>"
       "<QUARANTAINEPROXYSUSPECT>1</QUARANTAINEPROXYSUSPECT><CONSERVERFICHIERSAISIE>0</CONSERVERFICHIERSAISIE>" +
           listes + "</SECURITE>",
       false, 2, 6, false},
  };
  for (const auto& c : cas) {
    EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>8080</PORT><ADRESSE>127.0.0.1</ADRESSE>" + complet +
                 c.Securite + "</PARAMETRESPUBLICATION>");
    const int avant = Persistance->Enregistrements;
    TBlackListPublicationEssai blacklist;
    blacklist.FQuarantaineIPSuspecte = !c.Quarantaine;
    ServicesEchangeWeb().BlackList = &blacklist;
    IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
    EXPECT_EQ(p->GetQuarantaineIPSuspecte(), c.Quarantaine) << c.Nom;
    EXPECT_EQ(p->GetDureeQuarantaineIPSuspecte(), c.Duree) << c.Nom;
    EXPECT_EQ(p->GetNbrTentativesAvantBlacklist(), c.Tentatives) << c.Nom;
    EXPECT_EQ(p->GetPort(), u"8080") << c.Nom;
    EXPECT_TRUE(p->GetPublicationAutomatique()) << c.Nom;
    EXPECT_EQ(Persistance->Enregistrements - avant, c.Reecrit ? 1 : 0) << c.Nom;
    if (c.Reecrit) {
      // The blacklist applies what the file now says.
      EXPECT_EQ(blacklist.FQuarantaineIPSuspecte, c.Quarantaine) << c.Nom;
      const std::string fichier = Dossier.Lire(kFichier);
      EXPECT_NE(fichier.find(std::string("<QUARANTAINEIPSUSPECTE>") + (c.Quarantaine ? "1" : "0") +
                             "</QUARANTAINEIPSUSPECTE>"),
                std::string::npos)
          << c.Nom << fichier;
      EXPECT_NE(fichier.find("<PORT>8080</PORT>"), std::string::npos) << c.Nom;
      EXPECT_NE(fichier.find("<IPPROXYINTERDITES"), std::string::npos) << c.Nom;
      // Read again: complete, not written.
      const int apres = Persistance->Enregistrements;
      Persistance->Charger();
      IPtr<TAdminGestionPublicationServeurHttp> relu = Ouvrir();
      EXPECT_EQ(relu->GetQuarantaineIPSuspecte(), c.Quarantaine) << c.Nom;
      EXPECT_EQ(Persistance->Enregistrements, apres) << c.Nom;
    }
    ServicesEchangeWeb().BlackList = nullptr;
  }
}

TEST_F(Publication, ReglagesConservesAuRedemarrage) {
  {
    IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
    p->SetControleNavigateur(false);
    p->SetPort(u"8081");
    p->SetPublicationAutomatique(true);
    p->SetAccesSupport(true);
    p->SetCompression(false);
    p->SetKeepAlive(true);
    p->SetDureeQuarantaineIPSuspecte(5);
    p->SetQuarantaineIPSuspecte(false);
    p->SetNbrTentativesAvantBlacklist(7);
    p->SetQuarantaineProxySuspect(false);
    p->SetConserverFichierSaisie(true);
  }
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  EXPECT_FALSE(p->GetControleNavigateur());
  EXPECT_EQ(p->GetPort(), u"8081");
  EXPECT_TRUE(p->GetPublicationAutomatique());
  EXPECT_TRUE(p->GetAccesSupport());
  EXPECT_FALSE(p->GetCompression());
  EXPECT_TRUE(p->GetKeepAlive());
  EXPECT_EQ(p->GetDureeQuarantaineIPSuspecte(), 5);
  EXPECT_FALSE(p->GetQuarantaineIPSuspecte());
  EXPECT_EQ(p->GetNbrTentativesAvantBlacklist(), 7);
  EXPECT_FALSE(p->GetQuarantaineProxySuspect());
  EXPECT_TRUE(p->GetConserverFichierSaisie());

  // The space server takes them when it comes, and each change after.
  TServeurEssai serveur = Serveur();
  p->SetServeurHttp(serveur.get());
  EXPECT_FALSE(serveur->GestionnaireCompresseurs()->FActif);
  EXPECT_EQ(serveur->ModeConnexion, 1);
  p->SetCompression(true);
  p->SetKeepAlive(false);
  EXPECT_TRUE(serveur->GestionnaireCompresseurs()->FActif);
  EXPECT_EQ(serveur->ModeConnexion, 0);
}

// The spaces' server's limits: keys under OPTIONS, each written only when
// it is not the default; the server takes them when it comes.
TEST_F(Publication, LimitesDuServeurDesEspaces) {
  EcrireGroupe(
      "<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>8080</PORT><OPTIONS><CORPSMAXFORMULAIRE>4096</CORPSMAXFORMULAIRE>"
      "<CONNEXIONSMAXPARADRESSE>12</CONNEXIONSMAXPARADRESSE><DEBITMINIMUM>x</DEBITMINIMUM></OPTIONS>"
      "</PARAMETRESPUBLICATION>");
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  const TypeLimitesServeurHttp defaut;
  EXPECT_EQ(p->GetLimitesHttp().TailleMaxCorpsFormulaire, 4096);
  EXPECT_EQ(p->GetLimitesHttp().NombreMaxConnexionsParAdresse, 12);
  EXPECT_EQ(p->GetLimitesHttp().DebitMinimum, defaut.DebitMinimum);
  EXPECT_EQ(p->GetLimitesHttp().TailleMaxCorpsFichier, defaut.TailleMaxCorpsFichier);
  TServeurEssai serveur = Serveur();
  p->SetServeurHttp(serveur.get());
  EXPECT_EQ(serveur->Limites.TailleMaxCorpsFormulaire, 4096);
  EXPECT_EQ(serveur->Limites.NombreMaxConnexionsParAdresse, 12);
  EXPECT_EQ(serveur->Limites.DelaiRequete, defaut.DelaiRequete);
  // A save keeps the two set, and writes none of the defaults.
  p->SetPort(u"8081");
  const std::string fichier = Dossier.Lire(kFichier);
  EXPECT_NE(fichier.find("<CORPSMAXFORMULAIRE>4096</CORPSMAXFORMULAIRE>"), std::string::npos) << fichier;
  EXPECT_NE(fichier.find("<CONNEXIONSMAXPARADRESSE>12</CONNEXIONSMAXPARADRESSE>"), std::string::npos) << fichier;
  for (const char* cle : {"CORPSMAXFICHIER", "CORPSMAXENCOURS", "DELAIMAXREQUETE", "DEBITMINIMUM", "DELAIAVANTDEBITMINIMUM"})
    EXPECT_EQ(fichier.find(cle), std::string::npos) << cle;
}

// The space server's request threads: a count under OPTIONS, written only
// when it is not the default (none: the pages built on the main thread); a
// negative one leaves it to the machine, a count past the bound is held to
// it; the server takes the count when it comes.
TEST_F(Publication, FilsRequetesDuServeurDesEspaces) {
  constexpr int32_t defaut = TAdminGestionPublicationServeurHttp::cFilsRequetesParDefaut;
  const int32_t nombreParDefaut = TFilsRequetesHttp::NombreFilsSelonReglage(defaut);
  const struct {
    const char* Options;
    int32_t Reglage;
    int32_t Nombre;
  } cas[] = {
      {"", defaut, nombreParDefaut},
      {"<FILSREQUETES>0</FILSREQUETES>", 0, 0},
      {"<FILSREQUETES>3</FILSREQUETES>", 3, 3},
      {"<FILSREQUETES>1</FILSREQUETES>", 1, 1},
      {"<FILSREQUETES>-1</FILSREQUETES>", -1, TFilsRequetesHttp::NombreFilsParDefaut()},
      {"<FILSREQUETES>-40</FILSREQUETES>", -1, TFilsRequetesHttp::NombreFilsParDefaut()},
      {"<FILSREQUETES>500</FILSREQUETES>", TFilsRequetesHttp::kNombreMaxFils, TFilsRequetesHttp::kNombreMaxFils},
      {"<FILSREQUETES>x</FILSREQUETES>", defaut, nombreParDefaut},
  };
  for (const auto& c : cas) {
    EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>8080</PORT><OPTIONS>" + std::string(c.Options) +
                 "</OPTIONS></PARAMETRESPUBLICATION>");
    IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
    EXPECT_EQ(p->GetFilsRequetes(), c.Reglage) << c.Options;
    TServeurEssai serveur = Serveur();
    p->SetServeurHttp(serveur.get());
    EXPECT_EQ(serveur->NombreFilsRequetes, c.Nombre) << c.Options;
    // A save writes the setting back unless it is the default.
    p->SetPort(u"8081");
    const std::string fichier = Dossier.Lire(kFichier);
    const std::string attendu = "<FILSREQUETES>" + std::to_string(c.Reglage) + "</FILSREQUETES>";
    if (c.Reglage == defaut)
      EXPECT_EQ(fichier.find("FILSREQUETES"), std::string::npos) << c.Options << fichier;
    else
      EXPECT_NE(fichier.find(attendu), std::string::npos) << c.Options << fichier;
    p->SetServeurHttp(nullptr);
  }
}

// The cap of a journal's day file is read with the limits and holds for
// every journal of the program; a group without it gives the default.
TEST_F(Publication, TailleMaxJournalJour) {
  EcrireGroupe(
      "<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>8080</PORT><OPTIONS>"
      "<TAILLEMAXJOURNALJOUR>1048576</TAILLEMAXJOURNALJOUR></OPTIONS></PARAMETRESPUBLICATION>");
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  EXPECT_EQ(p->GetLimitesHttp().TailleMaxJournalJour, 1048576);
  EXPECT_EQ(TCustomJournal::TailleMaxJour(), 1048576);
  p->SetPort(u"8081");
  EXPECT_NE(Dossier.Lire(kFichier).find("<TAILLEMAXJOURNALJOUR>1048576</TAILLEMAXJOURNALJOUR>"), std::string::npos);
  p.reset();

  EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>8080</PORT><OPTIONS/></PARAMETRESPUBLICATION>");
  p = Ouvrir();
  EXPECT_EQ(TCustomJournal::TailleMaxJour(), TCustomJournal::cTailleMaxJourParDefaut);
  EXPECT_EQ(Dossier.Lire(kFichier).find("TAILLEMAXJOURNALJOUR"), std::string::npos);
}

// Behind a proxy the blacklist trusts (a source of "AdresseXForwardedFor.txt"),
// each forwarded client holds its own share of the space server's
// connections; from any other address the header is the client's own
// writing, and the cap holds whatever it says.
TEST_F(Publication, PlafondDerriereUnProxyDeConfiance) {
  Dossier.Ecrire("programme/AdresseXForwardedFor.txt", "127.0.0.2\r\n");
  EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>0</PORT><ADRESSE>127.0.0.1</ADRESSE><OPTIONS>"
               "<CONNEXIONSMAXPARADRESSE>2</CONNEXIONSMAXPARADRESSE></OPTIONS></PARAMETRESPUBLICATION>");
  TVlmHttpBlackListServeurHttp blacklist([] { return std::vector<Chaine>(); },
                                         [] { return std::vector<Chaine>(); });
  ServicesEchangeWeb().BlackList = &blacklist;
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  TServeurEssai serveur = Serveur();
  p->SetServeurHttp(serveur.get());
  p->Publier();
  ASSERT_TRUE(serveur->Actif);
  // A post whose body is still to come holds its connection.
  auto poster = [&](const char* ASource, const std::string& AClient) {
    auto client = std::make_unique<TClientHttpEssai>(serveur->PortEcoute(), ASource);
    client->Envoyer("POST /appelfonction HTTP/1.1\r\nHost: x\r\n" +
                    (AClient.empty() ? std::string() : "X-Forwarded-For: " + AClient + "\r\n") +
                    "Content-Length: 100\r\n\r\n");
    return client;
  };
  const auto refuse = [](TClientHttpEssai& AClient) {
    return AClient.Reponse().rfind("HTTP/1.1 503 Service Unavailable\r\n", 0) == 0 && AClient.AttendreFermeture();
  };
  std::vector<std::unique_ptr<TClientHttpEssai>> tenus;
  for (const char* client : {"192.0.2.1", "192.0.2.1", "192.0.2.2", "192.0.2.2"}) {
    tenus.push_back(poster("127.0.0.2", client));
    EXPECT_TRUE(tenus.back()->Silencieux()) << client;
  }
  std::unique_ptr<TClientHttpEssai> troisieme = poster("127.0.0.2", "192.0.2.1");
  EXPECT_TRUE(refuse(*troisieme));
  EXPECT_EQ(serveur->ConnexionsDuClient(u"[127.0.0.2] 192.0.2.1"), 2);
  EXPECT_EQ(serveur->ConnexionsDuClient(u"[127.0.0.2] 192.0.2.2"), 2);
  // From an address that is no trusted proxy, a forged header changes
  // nothing.
  for (int i = 0; i < 2; ++i) {
    tenus.push_back(poster("127.0.0.3", "192.0.2." + std::to_string(10 + i)));
    EXPECT_TRUE(tenus.back()->Silencieux()) << i;
  }
  std::unique_ptr<TClientHttpEssai> forge = poster("127.0.0.3", "192.0.2.20");
  EXPECT_TRUE(refuse(*forge));
  EXPECT_EQ(serveur->ConnexionsDuClient(u"127.0.0.3"), 2);
  tenus.clear();
  serveur->Arreter();
}

TEST_F(Publication, AdressesPrivilegiees) {
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  // The program's blacklist reads the privileged addresses again at each
  // save.
  int relectures = 0;
  TVlmHttpBlackListServeurHttp blacklist(
      [&] {
        ++relectures;
        return p->ListeIPAdressesPrivilegiees();
      },
      nullptr);
  ServicesEchangeWeb().BlackList = &blacklist;
  relectures = 0;
  EXPECT_EQ(p->AjouterIPAdressePrivilegiee(u"10.0.0.2"), 0);
  EXPECT_EQ(p->AjouterIPAdressePrivilegiee(u"10.0.0.1"), 0);
  const int enregistrements = Persistance->Enregistrements;
  EXPECT_EQ(p->AjouterIPAdressePrivilegiee(u"10.0.0.2"), -1);
  EXPECT_EQ(p->ModifierIPAdressePrivilegiee(u"10.0.0.5", u"10.0.0.6"), -1);
  EXPECT_EQ(p->ModifierIPAdressePrivilegiee(u"10.0.0.2", u"10.0.0.1"), -1);
  p->SupprimerIPAdressePrivilegiee(u"10.0.0.5");
  EXPECT_EQ(Persistance->Enregistrements, enregistrements);
  EXPECT_EQ(relectures, 2);
  EXPECT_EQ(p->ModifierIPAdressePrivilegiee(u"10.0.0.1", u"10.0.0.3"), 1);
  EXPECT_EQ(p->ListeIPAdressesPrivilegiees(), (std::vector<Chaine>{u"10.0.0.2", u"10.0.0.3"}));
  EXPECT_NE(Dossier.Lire(kFichier).find("<IP>10.0.0.3</IP>"), std::string::npos);
  // Each save hands the blacklist its settings.
  p->SetQuarantaineIPSuspecte(false);
  p->SetDureeQuarantaineIPSuspecte(2);
  p->SetNbrTentativesAvantBlacklist(6);
  EXPECT_FALSE(blacklist.FQuarantaineIPSuspecte);
  EXPECT_EQ(blacklist.FDureeQuarantaineIPSuspecte, 2);
  EXPECT_EQ(blacklist.FNombreDeTentativesAvantBlacklistage, 6);
  EXPECT_EQ(relectures, 6);
  EXPECT_TRUE(blacklist.EstUneAdressePrivilegiee(TypeClientBlackList{u"10.0.0.3", u""}));
  EXPECT_FALSE(blacklist.EstUneAdressePrivilegiee(TypeClientBlackList{u"10.0.0.1", u""}));
}

TEST_F(Publication, SansLienAvecLeServeur) {
  Connecte = false;
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  TServeurEssai serveur = Serveur();
  p->SetServeurHttp(serveur.get());
  try {
    p->Publier();
    FAIL() << "publié sans lien";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Le Serveur HTTP n'est pas connecté au Serveur.");
  }
  EXPECT_FALSE(p->GetPublicationActive());
  EXPECT_FALSE(serveur->Actif);
  const std::string journal = LignesJournal();
  EXPECT_NE(journal.find("TAdminGestionPublicationServeurHttp.Publier\r\n"), std::string::npos);
  EXPECT_EQ(journal.find("Echec du démarrage."), std::string::npos);
}

TEST_F(Publication, PortDejaOccupe) {
  ServeurTraitementsEssai occupant;
  const Chaine port = IntToStr(occupant.Port());
  const std::string p8 = VersUtf8(port);
  EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>" + p8 +
               "</PORT><ADRESSE>127.0.0.1</ADRESSE></PARAMETRESPUBLICATION>");
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  TServeurEssai serveur = Serveur();
  p->SetServeurHttp(serveur.get());
  try {
    p->Publier();
    FAIL() << "publié sur un port occupé";
  } catch (const ExceptionPublicationServeurHttp& E) {
    EXPECT_EQ(E.Titre(), u"Le port HTTP \"" + port +
                             u"\" , définit pour la publication de VIRAMEL.net, est déjà utilisé par une autre "
                             u"application");
    EXPECT_EQ(E.Message(), u"Vous pouvez le modifier dans \"Paramètres de publication\".");
  }
  EXPECT_FALSE(p->GetPublicationActive());
  const std::string journal = LignesJournal();
  for (const std::string& ligne : std::vector<std::string>{
           "TAdminGestionPublicationServeurHttp.Publier\r\n",
        "  Démarrage du ServeurHttp sur le port \"" + p8 + "\" et sur l'interface 127.0.0.1\r\n",
        "  Impossible de démarrer le ServeurHttp sur le port \"" + p8 + "\" et sur l'interface 127.0.0.1\r\n",
        "  TAdminGestionPublicationServeurHttp.Arreter\r\n", "  Echec du démarrage.\r\n"})
    EXPECT_NE(journal.find(ligne), std::string::npos) << ligne << journal;
  EXPECT_EQ(journal.find("Démarrage OK."), std::string::npos);
}

TEST_F(Publication, DemarrageEtArret) {
  EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>0</PORT><ADRESSE>127.0.0.1</ADRESSE>"
               "<SECURITE><QUARANTAINEIPSUSPECTE>1</QUARANTAINEIPSUSPECTE><DUREEQUARANTAINEIPSUSPECTE>4"
               "</DUREEQUARANTAINEIPSUSPECTE></SECURITE></PARAMETRESPUBLICATION>");
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  TServeurEssai serveur = Serveur();
  p->SetServeurHttp(serveur.get());
  TBlackListPublicationEssai blacklist;
  blacklist.FDureeQuarantaineIPSuspecte = 0;
  ServicesEchangeWeb().BlackList = &blacklist;
  TAbonnePublication abonne;
  std::vector<bool>& changements = abonne.Changements;
  const std::vector<Chaine> sujet = TPublisherServeurHttp::EvenementServeurHttp(ESHTTP_OnChangementPublication);
  ASSERT_EQ(sujet, (std::vector<Chaine>{u"ESHTTP_OnChangementPublication"}));
  p->GetPublisher()->Abonner(TOpenArray<Chaine>(sujet.data(), sujet.size()),
                             TypeCallbackNotification(&abonne, &TAbonnePublication::Recevoir));

  p->Publier();
  EXPECT_TRUE(p->GetPublicationActive());
  EXPECT_TRUE(serveur->Actif);
  EXPECT_EQ(blacklist.FDureeQuarantaineIPSuspecte, 4);
  EXPECT_EQ(changements, (std::vector<bool>{true}));
  std::string journal = LignesJournal();
  EXPECT_NE(journal.find("  Démarrage du ServeurHttp sur le port \"0\" et sur l'interface 127.0.0.1\r\n"),
            std::string::npos);
  EXPECT_NE(journal.find("  Démarrage OK.\r\n"), std::string::npos) << journal;
  // On the loopback, nothing crosses the network in clear.
  EXPECT_EQ(journal.find("en clair"), std::string::npos);

  // Stopped, the listener still answers: the space pages say the page is
  // unavailable.
  p->Arreter();
  EXPECT_FALSE(p->GetPublicationActive());
  EXPECT_TRUE(serveur->Actif);
  EXPECT_EQ(changements, (std::vector<bool>{true, false}));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionPublicationServeurHttp::IID, IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(p.get())));
  TClientHttpEssai client(serveur->PortEcoute());
  ASSERT_TRUE(client.Connecte);
  client.Envoyer("GET /professeur.html HTTP/1.1\r\nHost: x\r\nUser-Agent: Mozilla/5.0 (X11; Linux x86_64; "
                 "rv:115.0) Gecko/20100101 Firefox/115.0\r\n\r\n");
  EXPECT_TRUE(client.Attendre([](const std::string& ARecu) { return ARecu.find("inexistante") != std::string::npos; }));
  const std::string page = client.Reponse();
  EXPECT_EQ(page.rfind("HTTP/1.1 200", 0), 0u) << page;
  EXPECT_NE(page.find("La page que vous recherchez est actuellement indisponible ou inexistante"), std::string::npos)
      << page;
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
  journal = LignesJournal();
  EXPECT_NE(journal.find("TAdminGestionPublicationServeurHttp.Arreter\r\n"), std::string::npos);

  // Published on every interface: the journal warns that the exchange is in
  // clear.
  EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>0</PORT><ADRESSE>0.0.0.0</ADRESSE>"
               "</PARAMETRESPUBLICATION>");
  p = Ouvrir();
  p->SetServeurHttp(serveur.get());
  p->Publier();
  EXPECT_TRUE(serveur->Actif);
  EXPECT_EQ(serveur->Adresse, u"0.0.0.0");
  EXPECT_NE(LignesJournal().find("Attention : la publication sur l'interface 0.0.0.0 n'est pas limitée à la machine"),
            std::string::npos);
  serveur->Arreter();
}

// While the CAS connector's cipher is off, every start warns that its
// messages cross the network in clear.
TEST_F(Publication, ChiffrementDuConnecteurCasCoupe) {
  IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(static_cast<IGestionParametresENT*>(ent.get())));
  EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>0</PORT><ADRESSE>127.0.0.1</ADRESSE>"
               "</PARAMETRESPUBLICATION>");
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  TServeurEssai serveur = Serveur();
  p->SetServeurHttp(serveur.get());
  const char* const kAvertissement = "le chiffrement des échanges avec le connecteur CAS est désactivé";
  p->Publier();
  EXPECT_EQ(LignesJournal().find(kAvertissement), std::string::npos);
  p->Arreter();
  ent->SetDesactivationCryptage(true);
  p->Publier();
  EXPECT_TRUE(p->GetPublicationActive());
  EXPECT_NE(LignesJournal().find(kAvertissement), std::string::npos) << LignesJournal();
  serveur->Arreter();
}

TEST_F(Publication, PortsDuCAS) {
  IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(static_cast<IGestionParametresENT*>(ent.get())));
  TypeParamAuthCas cas;
  ent->GetParamAuthCas(cas);
  cas.ActiverAuth = true;
  cas.PortIp = 8443;
  ent->SetParamAuthCas(cas);
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  p->SetPort(u"8443");
  TServeurEssai serveur = Serveur();
  p->SetServeurHttp(serveur.get());
  const struct {
    const char* Nom;
    std::function<void()> Preparer;
    const char16_t* Titre;
    const char* Journal;
  } etapes[] = {
      {"CAS sur le port de la publication, sans le service web", [] {},
       u"Le port HTTP définit pour l'intégration de VIRAMEL.net dans un ENT est le même que celui définit pour la "
       u"publication de VIRAMEL.net.",
       "Impossible de démarrer le ServiceCAS sur le même port \"8443\" que celui définit pour le .net"},
      {"CAS sur le port du service web",
       [&] {
         p->SetPort(u"8080");
         ent->SetActivationSansCAS(true);
         ent->SetPortPriveWebService(u"8443");
       },
       u"Les ports HTTP définit pour l'intégration de VIRAMEL.net dans un ENT avec CAS et sans CAS sont les mêmes.",
       "Impossible de démarrer le ServiceCAS sur le même port \"8443\" que celui définit pour le ServiceWeb"},
      {"CAS demandé", [&] { ent->SetActivationSansCAS(false); },
       u"L'intégration de VIRAMEL.net dans un ENT avec CAS n'est pas disponible.",
       "Impossible de démarrer le ServiceCAS : l'authentification par un serveur CAS n'est pas disponible"},
  };
  for (const auto& e : etapes) {
    e.Preparer();
    try {
      p->Publier();
      ADD_FAILURE() << e.Nom;
    } catch (const ExceptionPublicationServeurHttp& E) {
      EXPECT_EQ(E.Titre(), e.Titre) << e.Nom;
    }
    EXPECT_FALSE(p->GetPublicationActive()) << e.Nom;
    EXPECT_FALSE(serveur->Actif) << e.Nom;
    EXPECT_NE(LignesJournal().find(e.Journal), std::string::npos) << e.Nom;
  }
  // The server not being a CAS client, the CAS settings do not count.
  GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas = Boolean(false);
  p->SetPort(u"0");
  EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>0</PORT><ADRESSE>127.0.0.1</ADRESSE>"
               "</PARAMETRESPUBLICATION>");
  p = Ouvrir();
  p->SetServeurHttp(serveur.get());
  p->Publier();
  EXPECT_TRUE(p->GetPublicationActive());
  serveur->Arreter();
}

// Whether something listens on AAdresse:APort (a connection is taken).
bool EcouteSur(const char* AAdresse, uint16_t APort) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(APort);
  ::inet_pton(AF_INET, AAdresse, &adresse.sin_addr);
  const bool connecte = ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
  ::close(s);
  return connecte;
}

// With the ENT without CAS on, a start opens the ENT partners' web service
// on its private port, on the publication's address, with its allowed
// addresses and makes it answer; a stop makes it refuse and close; a busy
// port stops the start.
TEST_F(Publication, ServiceWebENT) {
  ProgrammeEssai programme;
  const char* source = std::getenv("MK_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream wsdl(std::string(source) + "/wwwroot/ServiceWeb/SVCWDOCUMENTWSDL", std::ios::binary);
  programme.Ecrire("ressources/RCDATA/SVCWDOCUMENTWSDL", std::string(std::istreambuf_iterator<char>(wsdl), {}));
  IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(static_cast<IGestionParametresENT*>(ent.get())));
  ent->SetActivationSansCAS(true);
  ent->SetPortPriveWebService(u"0");
  ent->SetIPsAutoriseesSansCAS(u"127.0.0.2;127.0.0.1");
  EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><ADRESSE>127.0.0.1</ADRESSE><OPTIONS>"
               "<CONNEXIONSMAXPARADRESSE>2</CONNEXIONSMAXPARADRESSE><DEBITMINIMUM>100</DEBITMINIMUM></OPTIONS>"
               "</PARAMETRESPUBLICATION>");
  IPtr<TGestionnaireServeurHttp> gestionnaire(new TGestionnaireServeurHttp());
  TVlmWebService& service = *gestionnaire->ServiceWeb();
  EXPECT_FALSE(service.EnEcoute());
  EXPECT_FALSE(service.GetActif());
  // Publication on its default port 80, without a space server here.
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  p->SetServiceWeb(&service);

  p->Publier();
  EXPECT_TRUE(p->GetPublicationActive());
  EXPECT_TRUE(service.EnEcoute());
  EXPECT_TRUE(service.GetActif());
  EXPECT_EQ(service.GetAdresseIpEntrante(), u"127.0.0.2;127.0.0.1");
  EXPECT_NE(LignesJournal().find("  Démarrage du ServiceWeb pour L'ENT sur le port 0\r\n"), std::string::npos)
      << LignesJournal();
  // Only on the publication's address: the loopback's other addresses find
  // nothing there.
  EXPECT_EQ(service.ServeurHttp().Addr, u"127.0.0.1");
  EXPECT_FALSE(EcouteSur("127.0.0.2", service.ServeurHttp().PortEcoute()));
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return service.ServeurHttp().ClientCount() == 0; },
                                    std::chrono::seconds(10)));
  // The partners' server holds the spaces' limits.
  EXPECT_EQ(service.ServeurHttp().Limites.NombreMaxConnexionsParAdresse, 2);
  EXPECT_EQ(service.ServeurHttp().Limites.DebitMinimum, 100);
  {
    TClientHttpEssai premier(service.ServeurHttp().PortEcoute());
    TClientHttpEssai second(service.ServeurHttp().PortEcoute());
    EXPECT_TRUE(second.Silencieux());
    TClientHttpEssai refuse(service.ServeurHttp().PortEcoute());
    EXPECT_EQ(refuse.Reponse().rfind("HTTP/1.0 503 Service Unavailable\r\n", 0), 0u);
  }
  {
    TClientHttpEssai client(service.ServeurHttp().PortEcoute());
    ASSERT_TRUE(client.Connecte);
    client.Envoyer("GET /wsdl HTTP/1.1\r\nHost: ent:81\r\n\r\n");
    EXPECT_TRUE(client.Attendre([](const std::string& ARecu) { return ARecu.find("</definitions>") != std::string::npos; }));
    const std::string reponse = client.Reponse();
    EXPECT_EQ(reponse.rfind("HTTP/1.1 200 OK", 0), 0u) << reponse;
    EXPECT_NE(reponse.find("location=\"http://ent:81/IJvSvcWPage\""), std::string::npos) << reponse;
  }
  // The link's credentials: Digest for the ENT settings' login.
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasseBrut(u"Ent.Secret9");
  gestionnaire->SetAuthentificationServiceWeb(u"partenaire", motDePasse);
  EXPECT_EQ(service.GetIdentifiant(), u"partenaire");
  EXPECT_EQ(service.GetMotDePasse().GetMotDePasse(), u"Ent.Secret9");

  p->Arreter();
  EXPECT_FALSE(service.GetActif());
  EXPECT_FALSE(service.EnEcoute());

  // The ENT without CAS off: the service neither listens nor answers.
  ent->SetActivationSansCAS(false);
  p->Publier();
  EXPECT_TRUE(p->GetPublicationActive());
  EXPECT_FALSE(service.EnEcoute());
  EXPECT_FALSE(service.GetActif());
  p->Arreter();

  // A port another program holds.
  ent->SetActivationSansCAS(true);
  ServeurTraitementsEssai occupant;
  const Chaine port = IntToStr(occupant.Port());
  ent->SetPortPriveWebService(port);
  try {
    p->Publier();
    ADD_FAILURE() << "service web démarré sur un port occupé";
  } catch (const ExceptionPublicationServeurHttp& E) {
    EXPECT_EQ(E.Titre(), u"Le port HTTP \"" + port +
                             u"\", définit pour l'intégration de VIRAMEL.net dans un ENT, est déjà utilisé par une "
                             u"autre application");
    EXPECT_EQ(E.Message(), u"Vous pouvez le modifier dans \"Intégration dans un ENT > Sans CAS\".");
  }
  EXPECT_FALSE(p->GetPublicationActive());
  EXPECT_FALSE(service.EnEcoute());
  EXPECT_FALSE(service.GetActif());
  EXPECT_NE(LignesJournal().find("  Impossible de démarrer le ServiceWeb sur le port " + VersUtf8(port) + "\r\n"),
            std::string::npos);
}

TEST_F(Publication, PublicationAutomatiqueEtAttenteDesSaisies) {
  TSaisieClientLeger::Demarrer();
  std::function<bool()> peutTerminer = [] { return true; };
  Contexte.PeutTerminer = &peutTerminer;
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  // Reloaded after exclusive use: nothing changes.
  p->PublierAutomatique(true);
  EXPECT_EQ(LignesJournal().find("TAdminGestionPublicationServeurHttp.Arreter"), std::string::npos);
  // Automatic publication off: a stop, which stops the input ring and
  // makes the exit wait for it.
  p->PublierAutomatique(false);
  EXPECT_TRUE(TSaisieClientLeger::Buffer()->GetEstArrete());
  EXPECT_NE(LignesJournal().find("TAdminGestionPublicationServeurHttp.PublierAutomatique\r\n"
                                 "TAdminGestionPublicationServeurHttp.Arreter\r\n"),
            std::string::npos)
      << LignesJournal();
  // The ring is empty: the exit may go on, and the application's own hook
  // is back.
  EXPECT_TRUE(peutTerminer());
  peutTerminer = [] { return false; };
  // Automatic publication on: a start, which opens the ring.
  p->SetPublicationAutomatique(true);
  p->PublierAutomatique(false);
  EXPECT_TRUE(p->GetPublicationActive());
  EXPECT_FALSE(TSaisieClientLeger::Buffer()->GetEstArrete());
  EXPECT_FALSE(peutTerminer());
  // In service mode the state machine starts publication itself.
  Contexte.EnServiceNT = [] { return true; };
  IPtr<TAdminGestionPublicationServeurHttp> service = Ouvrir();
  service->PublierAutomatique(false);
  EXPECT_FALSE(service->GetPublicationActive());
  p.reset();
  TSaisieClientLeger::Finaliser();
}

TEST_F(Publication, EspacesPublies) {
  IPtr<TAdminGestionPublicationServeurHttp> p = Ouvrir();
  EXPECT_FALSE(p->EspacePublie(Espace_Professeur));
  EXPECT_EQ(p->NombreEspacesPublies(), 0);
  EXPECT_EQ(p->EspaceUniquePublie(), Espace_Commun);
  EXPECT_TRUE(p->EspaceAutorise(Espace_Entreprise));
  EXPECT_EQ(p->NombreGenresEspaces(), 14);
  const struct {
    TypeGenreEspace Espace;
    const char16_t* Page;
  } pages[] = {
      {Espace_Commun, u""},
      {Espace_Professeur, u"professeur.html"},
      {Espace_Parent, u"parent.html"},
      {Espace_Eleve, u"eleve.html"},
      {Espace_Entreprise, u"entreprise.html"},
      {Espace_Academie, u"academie.html"},
      {Mobile_Eleve, u"mobile.eleve.html"},
      {Mobile_Parent, u"mobile.parent.html"},
      {Mobile_Professeur, u"mobile.professeur.html"},
      {Espace_Etablissement, u"viescolaire.html"},
      {Mobile_Commun, u""},
  };
  for (const auto& c : pages) EXPECT_EQ(p->NomPageEspace(c.Espace), c.Page) << int(c.Espace);

  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiPublicationSurInternet& table = *base->XiPublicationSurInternet();
  auto espace = [&](TypeGenreEspace AEspace, bool APublie) {
    TypePublicationSurInternet e{};
    e.Nom = u"Espace";
    e.Indice = AEspace;
    e.TypeVariable = TypeHttpCategorie;
    e.Publie = Boolean(APublie);
    return CreerLigne(table, e);
  };
  const uint32_t eleve = espace(Espace_Eleve, true);
  espace(Espace_Parent, false);
  espace(Mobile_Eleve, true);
  p->SetBaseXi(base.get());
  EXPECT_TRUE(p->EspacePublie(Espace_Eleve));
  EXPECT_FALSE(p->EspacePublie(Espace_Parent));
  EXPECT_FALSE(p->EspacePublie(Espace_Professeur));
  // Only the desktop spaces count.
  EXPECT_EQ(p->NombreEspacesPublies(), 1);
  EXPECT_EQ(p->EspaceUniquePublie(), Espace_Eleve);
  espace(Espace_Etablissement, true);
  EXPECT_EQ(p->NombreEspacesPublies(), 2);
  EXPECT_EQ(p->EspaceUniquePublie(), Espace_Commun);

  // Publishing a space asks the main server; its refusal is only journaled.
  TListeProxiesServicesInvocables services;
  IPtr<TServicePublicationEssai> service(new TServicePublicationEssai);
  services.RecenserProxy(IServicePublicationSurInternet::IID, static_cast<IServicePublicationSurInternet*>(service.get()));
  base->SetServices(&services);
  p->SetEspacePublie(Espace_Eleve, false);
  ASSERT_EQ(service->Appels.size(), 1u);
  EXPECT_EQ(service->Appels[0].Numero, eleve);
  EXPECT_FALSE(service->Appels[0].Publie);
  EXPECT_TRUE(service->Appels[0].Modifie);
  service->Refuser = true;
  EXPECT_NO_THROW(p->SetEspacePublie(Espace_Eleve, true));
  EXPECT_NE(LignesJournal().find("refusé par le serveur"), std::string::npos);
  base->SetServices(nullptr);

  p->SetBaseXi(nullptr);
  EXPECT_FALSE(p->EspacePublie(Espace_Eleve));
  const std::string journal = LignesJournal();
  EXPECT_NE(journal.find("TAdminGestionPublicationServeurHttp.SetBaseXi\r\n"), std::string::npos);
  EXPECT_NE(journal.find("TAdminGestionPublicationServeurHttp.SetBaseXi (NIL)\r\n"), std::string::npos);
}

}  // namespace AdminGestionPublicationServeurHttpTest
