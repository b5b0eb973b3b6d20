#include "http/BlackListServeurHttp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "http/AiguilleurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "shell/JournalHttpCommun.h"

namespace BlackListServeurHttpTest {

// The product's lists as sets of peer addresses.
class TBlackListEssai : public TBlackListServeurHttp {
 public:
  TBlackListEssai() { InitialiserLeJournal(); }
  Chaine ComposerEntetePage() override { return u"<HTML><HEAD>"; }
  Chaine ComposerInformations(int32_t AHeure, int32_t AMinute) override {
    return u"<SCRIPT>AjouterInformations (\"\", " + IntToStr(AHeure) + u", " + IntToStr(AMinute) + u");</SCRIPT>";
  }
  bool EstUneAdressePrivilegiee(const TypeClientBlackList& AClient) override {
    return Privilegiees.count(AClient.AdressePair) != 0;
  }
  bool EstUnAccesParProxy(const TypeClientBlackList& AClient) override {
    return ProxysInterdits.count(AClient.AdressePair) != 0;
  }
  bool EstUneAdresseProxyCasAutorisee(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseXForwardedFor(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseInterdite(const TypeClientBlackList&) override { return false; }
  Chaine ComposerPageConnexionEnCours(bool, const Chaine& AConnexionEnCours) override { return AConnexionEnCours; }

  std::set<Chaine> Privilegiees;
  std::set<Chaine> ProxysInterdits;
};

TypeClientBlackList Client(const char16_t* AAdresse, const char16_t* AXForwardedFor = u"") {
  return TypeClientBlackList{AAdresse, AXForwardedFor};
}

// 16/12/2026 10:00, plus minutes.
TDateTime Instant(double AMinutes) { return EncodeDate(2026, 12, 16) + EncodeTime(10, 0, 0, 0) + AMinutes / 1440.0; }

class BlackListServeurHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    FixerHorloge(Instant(0));
    Liste.SetNombreDeTentativesAvantBlacklistage(4);
  }
  void TearDown() override { LibererHorloge(); }
  void Repeter(const TypeClientBlackList& AClient, typeEvenementAccesSurSite AEvenement, int ANombre) {
    for (int i = 0; i < ANombre; ++i) Liste.AjouterEvenementSurBlackList(AClient, AEvenement);
  }
  TypeEnregistrementBlackList Entree(const TypeClientBlackList& AClient) {
    TypeEnregistrementBlackList e;
    EXPECT_TRUE(Liste.LireEnregistrement(AClient, e)) << VersUtf8(AClient.AdressePair);
    return e;
  }
  TBlackListEssai Liste;
};

TEST_F(BlackListServeurHttp, SeuilALaCreationEtSelonLesTentatives) {
  TBlackListEssai neuve;
  EXPECT_EQ(neuve.FSeuilEntreeEnBlackList, 418);
  const struct {
    int32_t Tentatives, Seuil;
  } cas[] = {{4, 800}, {1, 200}, {10, 2000}, {12, 2000}, {0, 0}};
  for (const auto& c : cas) {
    neuve.SetNombreDeTentativesAvantBlacklistage(c.Tentatives);
    EXPECT_EQ(neuve.FSeuilEntreeEnBlackList, c.Seuil) << c.Tentatives;
    EXPECT_EQ(neuve.FNombreDeTentativesAvantBlacklistage, c.Tentatives);
  }
}

TEST_F(BlackListServeurHttp, ScoresDesEvenements) {
  const struct {
    typeEvenementAccesSurSite Evenement;
    // The score after three refused identifications (150) and the event.
    int32_t Score;
    int32_t TypeEnregistrementBlackList::*Compteur;
  } cas[] = {
      {E_A_AccesSurPagePublique, 170, &TypeEnregistrementBlackList::AccesSurPagePublique},
      {E_A_AccesSurPagePriveRefuse, 250, &TypeEnregistrementBlackList::AccesSurPagePriveRefuse},
      {E_A_AccesSurPagePriveAutorise, 140, &TypeEnregistrementBlackList::AccesSurPagePriveAutorise},
      {E_A_IdentificationAccepte, 150, &TypeEnregistrementBlackList::IdentificationAccepte},
      {E_A_IdentificationRefuse, 200, &TypeEnregistrementBlackList::IdentificationRefuse},
      {E_A_AuthentificationAccepte, 0, &TypeEnregistrementBlackList::AuthentificationAccepte},
      {E_A_AuthentificationRefuse, 350, &TypeEnregistrementBlackList::AuthentificationRefuse},
      {E_A_DeConnexionAccepte, 150, nullptr},
      {E_A_AccesSurPageBlackList, 160, &TypeEnregistrementBlackList::AccesSurPageBlackList},
      {E_A_AccesSurGadgetAccepte, 150, &TypeEnregistrementBlackList::AccesSurPageGadget},
      {E_A_ChiffrementRessourceIncorrect, 350, &TypeEnregistrementBlackList::ChiffrementRessourceIncorrect},
  };
  for (const auto& c : cas) {
    Liste.EffacerLaBlacklist();
    const TypeClientBlackList client = Client(u"10.0.0.1");
    Repeter(client, E_A_IdentificationRefuse, 3);  // 150
    Liste.AjouterEvenementSurBlackList(client, c.Evenement);
    const TypeEnregistrementBlackList e = Entree(client);
    EXPECT_EQ(e.ComportementAnormal, c.Score) << int(c.Evenement);
    if (c.Compteur != nullptr && c.Compteur != &TypeEnregistrementBlackList::IdentificationRefuse) {
      EXPECT_EQ(e.*c.Compteur, 1) << int(c.Evenement);
    }
    EXPECT_EQ(e.IdentificationRefuse, c.Evenement == E_A_IdentificationRefuse ? 4 : 3);
  }
}

// A client over the server's connection cap is scored as an abnormal
// behaviour (100), once per time the server reports it.
TEST_F(BlackListServeurHttp, ConnexionsExcessives) {
  const TypeClientBlackList client = Client(u"10.0.0.20");
  Repeter(client, E_A_IdentificationRefuse, 3);  // 150
  Liste.AjouterEvenementSurBlackList(client, E_A_ConnexionsExcessives);
  TypeEnregistrementBlackList e = Entree(client);
  EXPECT_EQ(e.ComportementAnormal, 250);
  EXPECT_EQ(e.ConnexionsExcessives, 1);
  Repeter(client, E_A_ConnexionsExcessives, 6);
  e = Entree(client);
  EXPECT_EQ(e.ComportementAnormal, 850);
  EXPECT_TRUE(e.EnBlackList);
}

TEST_F(BlackListServeurHttp, PagesPubliquesJusquALaBlacklist) {
  const TypeClientBlackList client = Client(u"10.0.0.2");
  Repeter(client, E_A_AccesSurPagePublique, 40);
  EXPECT_EQ(Entree(client).ComportementAnormal, 800);
  EXPECT_FALSE(Entree(client).EnBlackList);
  EXPECT_FALSE(Liste.EnBlackList(client));
  Liste.AjouterEvenementSurBlackList(client, E_A_AccesSurPagePublique);
  const TypeEnregistrementBlackList e = Entree(client);
  EXPECT_EQ(e.ComportementAnormal, 820);
  EXPECT_TRUE(e.EnBlackList);
  EXPECT_FALSE(e.EnBlackListSansReponse);
  EXPECT_EQ(e.NombreEntreeEnBlackList, 1);
  EXPECT_EQ(e.AccesSurPagePublique, 41);
  EXPECT_TRUE(Liste.EnBlackList(client));
  // Another event while blacklisted does not count a new entry.
  Liste.AjouterEvenementSurBlackList(client, E_A_AccesSurPagePublique);
  EXPECT_EQ(Entree(client).NombreEntreeEnBlackList, 1);
  // Far above: blacklisted without answer, flag kept while above the
  // threshold, cleared below it.
  Repeter(client, E_A_AuthentificationRefuse, 6);
  EXPECT_TRUE(Entree(client).EnBlackListSansReponse);
  Repeter(client, E_A_AuthentificationAccepte, 6);
  EXPECT_EQ(Entree(client).ComportementAnormal, 600);
  EXPECT_FALSE(Entree(client).EnBlackListSansReponse);
  EXPECT_FALSE(Entree(client).EnBlackList);
}

TEST_F(BlackListServeurHttp, RecompensesEtSeuilStrict) {
  const TypeClientBlackList client = Client(u"10.0.0.3");
  Repeter(client, E_A_AuthentificationRefuse, 3);
  Liste.AjouterEvenementSurBlackList(client, E_A_AuthentificationAccepte);
  EXPECT_EQ(Entree(client).ComportementAnormal, 360);
  // A reward never goes below 0.
  Repeter(client, E_A_AuthentificationAccepte, 2);
  EXPECT_EQ(Entree(client).ComportementAnormal, 0);
  Liste.AjouterEvenementSurBlackList(client, E_A_AccesSurPagePriveAutorise);
  EXPECT_EQ(Entree(client).ComportementAnormal, 0);
  // Four refused authentications are 800, not above 800; the fifth is.
  Repeter(client, E_A_AuthentificationRefuse, 4);
  EXPECT_FALSE(Entree(client).EnBlackList);
  Liste.AjouterEvenementSurBlackList(client, E_A_AuthentificationRefuse);
  EXPECT_TRUE(Entree(client).EnBlackList);
}

TEST_F(BlackListServeurHttp, QuarantaineEnMinutesEntieres) {
  const struct {
    int32_t Code;
    double Refuse;  // minutes after the last event still refused
    double Libere;  // minutes after which the entry leaves
  } cas[] = {{0, 0.99, 1}, {1, 4.999, 5}, {2, 9.5, 10}, {3, 29.99, 30}, {7, 29.99, 30}, {4, 59.9, 60}};
  for (const auto& c : cas) {
    Liste.EffacerLaBlacklist();
    Liste.FDureeQuarantaineIPSuspecte = c.Code;
    FixerHorloge(Instant(0));
    const TypeClientBlackList client = Client(u"10.0.0.4");
    Repeter(client, E_A_AuthentificationRefuse, 5);  // 1,000
    FixerHorloge(Instant(c.Refuse));
    EXPECT_TRUE(Liste.EnBlackList(client)) << c.Code;
    // A refusal records nothing: the quarantine still runs from the last
    // event.
    EXPECT_EQ(Entree(client).DateDeDerniereConnexion, Instant(0));
    FixerHorloge(Instant(c.Libere));
    EXPECT_FALSE(Liste.EnBlackList(client)) << c.Code;
    const TypeEnregistrementBlackList e = Entree(client);
    EXPECT_EQ(e.ComportementAnormal, 700) << c.Code;
    EXPECT_FALSE(e.EnBlackList);
    // Score still below the threshold (700): the next event does not
    // blacklist it again.
    Liste.AjouterEvenementSurBlackList(client, E_A_AccesSurPagePublique);
    EXPECT_FALSE(Entree(client).EnBlackList) << c.Code;
  }
}

TEST_F(BlackListServeurHttp, QuarantaineDUnJourSurUnServeurCalme) {
  Liste.FDureeQuarantaineIPSuspecte = 6;
  const TypeClientBlackList client = Client(u"10.0.0.5");
  Repeter(client, E_A_AuthentificationRefuse, 5);
  FixerHorloge(Instant(1439.9));
  EXPECT_TRUE(Liste.EnBlackList(client));
  FixerHorloge(Instant(1440));
  EXPECT_FALSE(Liste.EnBlackList(client));
  EXPECT_EQ(Entree(client).ComportementAnormal, 700);
  // Released and idle for a day: the next event forgets it first and starts
  // a new entry.
  Liste.AjouterEvenementSurBlackList(client, E_A_AuthentificationRefuse);
  EXPECT_EQ(Entree(client).ComportementAnormal, 200);
  EXPECT_EQ(Entree(client).NombreEntreeEnBlackList, 0);
  // The release lowers the score, never below 0.
  Liste.FRecuperationEnSortieDeBlackList = 5000;
  Repeter(client, E_A_AuthentificationRefuse, 4);
  EXPECT_TRUE(Liste.EnBlackList(client));
  FixerHorloge(Instant(2 * 1440 + 1));
  EXPECT_FALSE(Liste.EnBlackList(client));
  EXPECT_EQ(Entree(client).ComportementAnormal, 0);
}

TEST_F(BlackListServeurHttp, LiberationDesEntreesInactives) {
  Liste.FDureeQuarantaineIPSuspecte = 6;
  const TypeClientBlackList noir = Client(u"10.0.0.6");
  const TypeClientBlackList calme = Client(u"10.0.0.7");
  const TypeClientBlackList autre = Client(u"10.0.0.8");
  Repeter(noir, E_A_AuthentificationRefuse, 5);
  Liste.AjouterEvenementSurBlackList(calme, E_A_AccesSurPagePublique);
  FixerHorloge(Instant(29.9));
  Liste.AjouterEvenementSurBlackList(autre, E_A_AccesSurPagePublique);
  EXPECT_EQ(Liste.NombreEnregistrements(), 3u);
  EXPECT_TRUE(Entree(noir).EnBlackList);
  // At 30 minutes, any client's event releases the idle entries: the
  // blacklisted one keeps its score and counts, the other is forgotten.
  FixerHorloge(Instant(30));
  Liste.AjouterEvenementSurBlackList(autre, E_A_AccesSurPagePublique);
  EXPECT_EQ(Liste.NombreEnregistrements(), 2u);
  TypeEnregistrementBlackList e;
  EXPECT_FALSE(Liste.LireEnregistrement(calme, e));
  e = Entree(noir);
  EXPECT_FALSE(e.EnBlackList);
  EXPECT_FALSE(e.EnBlackListSansReponse);
  EXPECT_EQ(e.ComportementAnormal, 1000);
  EXPECT_FALSE(Liste.EnBlackList(noir));
  // Released, it is idle like any other: the next release forgets it.
  FixerHorloge(Instant(31));
  Liste.AjouterEvenementSurBlackList(autre, E_A_AccesSurPagePublique);
  EXPECT_FALSE(Liste.LireEnregistrement(noir, e));

  // When its own event runs the release, the entry keeps its score and is
  // blacklisted again at once, counted a second time.
  const TypeClientBlackList retour = Client(u"10.0.0.12");
  Repeter(retour, E_A_AuthentificationRefuse, 5);
  FixerHorloge(Instant(61));
  EXPECT_TRUE(Liste.EnBlackList(retour));
  Liste.AjouterEvenementSurBlackList(retour, E_A_AccesSurPagePublique);
  e = Entree(retour);
  EXPECT_TRUE(e.EnBlackList);
  EXPECT_EQ(e.ComportementAnormal, 1020);
  EXPECT_EQ(e.NombreEntreeEnBlackList, 2);
}

TEST_F(BlackListServeurHttp, PrivilegiesEtProxysInterdits) {
  const TypeClientBlackList privilegie = Client(u"10.0.0.9");
  const TypeClientBlackList proxy = Client(u"10.0.0.10");
  Liste.Privilegiees.insert(privilegie.AdressePair);
  Liste.ProxysInterdits.insert(proxy.AdressePair);
  Repeter(privilegie, E_A_AuthentificationRefuse, 10);
  EXPECT_TRUE(Entree(privilegie).EnBlackList);
  EXPECT_FALSE(Liste.EnBlackList(privilegie));
  EXPECT_TRUE(Liste.EnBlackList(proxy));
  // Without quarantine the entries are still scored, but only the proxy
  // list refuses.
  Liste.FQuarantaineIPSuspecte = false;
  const TypeClientBlackList suspect = Client(u"10.0.0.11");
  Repeter(suspect, E_A_AuthentificationRefuse, 5);
  EXPECT_TRUE(Entree(suspect).EnBlackList);
  EXPECT_FALSE(Liste.EnBlackList(suspect));
  EXPECT_TRUE(Liste.EnBlackList(proxy));
  EXPECT_TRUE(Entree(suspect).EnBlackList);
}

TEST_F(BlackListServeurHttp, ClesAvecChaineDeProxys) {
  const struct {
    const char16_t* Pair;
    const char16_t* XForwardedFor;
    const char16_t* Origine;
    const char16_t* Chaine;
    const char16_t* Cle;
  } cas[] = {
      {u"192.168.1.1", u"", u"192.168.1.1", u"", u"192.168.1.1"},
      {u"192.168.1.1", u"1.2.3.4, 10.0.0.1", u"1.2.3.4", u" 10.0.0.1, 192.168.1.1", u"[ 10.0.0.1- 192.168.1.1] 1.2.3.4"},
      {u"192.168.1.1", u"1.2.3.4", u"1.2.3.4", u"192.168.1.1", u"[192.168.1.1] 1.2.3.4"},
      {u"192.168.1.1", u"1.2.3.4,5.6.7.8,9.9.9.9", u"1.2.3.4", u"5.6.7.8,9.9.9.9, 192.168.1.1",
       u"[5.6.7.8-9.9.9.9- 192.168.1.1] 1.2.3.4"},
  };
  for (const auto& c : cas) {
    const TypeClientBlackList client = Client(c.Pair, c.XForwardedFor);
    EXPECT_EQ(TBlackListServeurHttp::ExtraireIPOrigine(client), c.Origine);
    EXPECT_EQ(TBlackListServeurHttp::ExtraireChaineProxy(client), c.Chaine);
    EXPECT_EQ(TBlackListServeurHttp::CleClient(client), c.Cle);
    Liste.AjouterEvenementSurBlackList(client, E_A_AccesSurPagePublique);
    const TypeEnregistrementBlackList e = Entree(client);
    EXPECT_EQ(e.IpString, c.Cle);
    EXPECT_EQ(e.IPOrigine, c.Origine);
    EXPECT_EQ(e.IPChaineDeProxy, c.Chaine);
  }
}

TEST_F(BlackListServeurHttp, TableBorneeEnGardantLaBlacklist) {
  Liste.FNombreMaximalElementBlackList = 5;
  const TypeClientBlackList noir = Client(u"10.1.0.0");
  Repeter(noir, E_A_AuthentificationRefuse, 5);
  for (int i = 1; i <= 8; ++i) {
    FixerHorloge(Instant(i / 10.0));
    Liste.AjouterEvenementSurBlackList(Client(DepuisUtf8("10.1.0." + std::to_string(i)).c_str()),
                                       E_A_AccesSurPagePublique);
    EXPECT_LE(Liste.NombreEnregistrements(), 5u);
  }
  // The oldest entries not blacklisted went; the blacklisted one, older
  // still, stayed.
  EXPECT_TRUE(Entree(noir).EnBlackList);
  TypeEnregistrementBlackList e;
  for (int i = 1; i <= 4; ++i)
    EXPECT_FALSE(Liste.LireEnregistrement(Client(DepuisUtf8("10.1.0." + std::to_string(i)).c_str()), e)) << i;
  for (int i = 5; i <= 8; ++i)
    EXPECT_TRUE(Liste.LireEnregistrement(Client(DepuisUtf8("10.1.0." + std::to_string(i)).c_str()), e)) << i;
  // An event of a known client removes nothing.
  Liste.AjouterEvenementSurBlackList(Client(u"10.1.0.5"), E_A_AccesSurPagePublique);
  EXPECT_TRUE(Liste.LireEnregistrement(Client(u"10.1.0.6"), e));
  TBlackListEssai defaut;
  EXPECT_EQ(defaut.FNombreMaximalElementBlackList, 2000);
}

TEST_F(BlackListServeurHttp, PageDesEntreesDuJour) {
  EXPECT_EQ(Liste.ComposerPageBlackListEnCours(false),
            u"<HTML><HEAD>\r\n <SCRIPT>\r\n  AjouterLog (false, false, true);\r\n </SCRIPT>\r\n"
            u"<DIV class=\"message\">Aucune IP connectée</DIV></BODY>\r\n</HTML>\r\n");
  Liste.FDureeMaximumPresenceBlacklist = 6;  // a day: yesterday's entry stays
  FixerHorloge(EncodeDate(2026, 12, 15) + EncodeTime(23, 50, 0, 0));
  Liste.AjouterEvenementSurBlackList(Client(u"10.2.0.1"), E_A_AccesSurPagePublique);
  FixerHorloge(Instant(0));
  Repeter(Client(u"10.2.0.3"), E_A_AuthentificationRefuse, 5);
  Liste.AjouterEvenementSurBlackList(Client(u"10.2.0.2"), E_A_AuthentificationAccepte);
  // A key written by a trusted proxy's client is still only a value.
  Liste.AjouterEvenementSurBlackList(Client(u"10.2.0.9", u"\"</SCRIPT><b>x"), E_A_AccesSurPagePublique);
  EXPECT_EQ(Liste.ComposerPageBlackListEnCours(true),
            u" <SCRIPT>\r\n"
            u"  AjouterBlacklist (\"0\", \"10.2.0.2\", \"16/12/2026-10:00:00\", \"0\", \"1\", \"0\", \"0\", \"0\", \"0\");\r\n"
            u"  AjouterBlacklist (\"0\", \"[10.2.0.9] \\\"\\u003C/SCRIPT\\u003E\\u003Cb\\u003Ex\", "
            u"\"16/12/2026-10:00:00\", \"1\", \"0\", \"0\", \"0\", \"0\", \"0\");\r\n"
            u"  AjouterBlacklist (\"1\", \"10.2.0.3\", \"16/12/2026-10:00:00\", \"0\", \"0\", \"0\", \"5\", \"0\", \"1\");\r\n"
            u" </SCRIPT>\r\n");
}

TEST_F(BlackListServeurHttp, InstantaneDansLeJournal) {
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "BlackListServeurHttpTest";
  std::filesystem::remove_all(dossier);
  IPtr<TJournalHttpHtml> journal(new TJournalHttpHtml(u"Blacklist", u"", false, 20, u"", u"",
                                                      DepuisUtf8((dossier / ".log").string())));
  TBlackListEssai liste;
  ASSERT_EQ(liste.FJournal.get(), journal.get());
  EXPECT_EQ(journal->GetEntete(), u"<HTML><HEAD>\r\n");
  EXPECT_EQ(journal->GetPied(), u"\r\n</HEAD>\r\n</BODY>\r\n</HTML>");
  EXPECT_FALSE(liste.NecessaireEnregistrerEvenementSurDisque());
  FixerHorloge(Instant(9.99));
  EXPECT_FALSE(liste.NecessaireEnregistrerEvenementSurDisque());
  FixerHorloge(Instant(10));
  EXPECT_TRUE(liste.NecessaireEnregistrerEvenementSurDisque());
  // Off: nothing written, the time still moves.
  liste.EnregistrementEvenementSurDisque(u"  AjouterConnexion ();\r\n");
  EXPECT_FALSE(liste.NecessaireEnregistrerEvenementSurDisque());
  EXPECT_FALSE(std::filesystem::exists(dossier / "2026-12-16.log"));
  journal->SetActif(true);
  liste.AjouterEvenementSurBlackList(Client(u"10.3.0.1"), E_A_AccesSurPagePublique);
  liste.EnregistrementEvenementSurDisque(u"  AjouterConnexion ();\r\n");
  std::string contenu;
  {
    std::ifstream f(dossier / "2026-12-16.log", std::ios::binary);
    contenu.assign(std::istreambuf_iterator<char>(f), {});
  }
  EXPECT_NE(contenu.find("<HTML><HEAD>"), std::string::npos);
  EXPECT_NE(contenu.find("AjouterInformations (\"\", 10, 10);</SCRIPT>\r\n <SCRIPT>\r\n  AjouterBlacklist (\"0\", "
                         "\"10.3.0.1\""),
            std::string::npos);
  EXPECT_NE(contenu.find(" </SCRIPT>\r\n  AjouterConnexion ();\r\n"), std::string::npos);
  EXPECT_EQ(contenu.find("AjouterLog (false"), std::string::npos);
  journal.reset();
  std::filesystem::remove_all(dossier);
}

// Naming a login proves nothing against it: identifications count against
// their client only, whatever login they name, and the login stays open to
// every other client.
TEST_F(BlackListServeurHttp, IdentificationsComptentContreLeClient) {
  const TypeClientBlackList attaquant = Client(u"10.4.0.1");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Liste.AutoriserIdentification(attaquant, u"dupont")) << i;
  EXPECT_FALSE(Liste.AutoriserIdentification(attaquant, u"dupont")) << "5: past the client's threshold";
  EXPECT_FALSE(Liste.AutoriserIdentification(attaquant, u"durand")) << "the client refused for any login";
  EXPECT_FALSE(Liste.IdentificationEnQuarantaine(Client(u"10.4.0.2"), u"dupont"));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.4.0.2"), u" DUPONT ")) << i;
  // Many clients at once, each with one identification of the same login
  // still unproven: all served.
  for (int i = 0; i < 64; ++i)
    EXPECT_TRUE(Liste.AutoriserIdentification(TypeClientBlackList{u"10.4.1." + IntToStr(i), u""}, u"dupont")) << i;
  EXPECT_TRUE(Liste.IdentificationEnQuarantaine(attaquant, u"durand"));
  // The refusals did not extend the client's quarantine: ten minutes after
  // its start it is served again, with one try left (800 - 300 = 500).
  Liste.FDureeQuarantaineIPSuspecte = 2;
  FixerHorloge(Instant(9.99));
  EXPECT_FALSE(Liste.AutoriserIdentification(attaquant, u"dupont"));
  FixerHorloge(Instant(10));
  EXPECT_TRUE(Liste.AutoriserIdentification(attaquant, u"dupont"));
  EXPECT_FALSE(Liste.AutoriserIdentification(attaquant, u"dupont"));
  // Nothing here touches the addresses' own scores.
  EXPECT_FALSE(Liste.EnBlackList(attaquant));
}

// A password proven wrong counts against the login, from whatever client:
// five, and the login is refused to every client for the quarantine, its
// right password included; a proven password ends it.
TEST_F(BlackListServeurHttp, MotsDePasseFauxComptentContreLeLogin) {
  Liste.FDureeQuarantaineIPSuspecte = 2;  // 10 minutes
  const TypeClientBlackList a = Client(u"10.4.2.1"), b = Client(u"10.4.2.2"), c = Client(u"10.4.2.3");
  const struct {
    const char* Nom;
    TypeClientBlackList Client;
    const char16_t* Login;
  } echecs[] = {{"1", a, u"dupont"}, {"2, casse et blancs", b, u" DUPONT "}, {"3", a, u"Dupont"}, {"4", b, u"dupont"}};
  for (const auto& e : echecs) {
    Liste.SignalerAuthentificationRefusee(e.Client, e.Login);
    EXPECT_FALSE(Liste.IdentificationEnQuarantaine(c, u"dupont")) << e.Nom;
    EXPECT_TRUE(Liste.AutoriserIdentification(c, u"dupont")) << e.Nom;
    Liste.SignalerAuthentificationAcceptee(c, u"durand");
  }
  Liste.SignalerAuthentificationRefusee(a, u"dupont");
  EXPECT_TRUE(Liste.IdentificationEnQuarantaine(c, u"dupont"));
  EXPECT_FALSE(Liste.AutoriserIdentification(Client(u"10.4.2.9"), u"dupont")) << "refused from anywhere";
  EXPECT_TRUE(Liste.AutoriserIdentification(a, u"durand")) << "another login served";
  // Further failures (sessions identified before it began) do not extend
  // it: ten minutes after its start dupont is served again, with one try
  // left.
  FixerHorloge(Instant(5));
  Liste.SignalerAuthentificationRefusee(b, u"dupont");
  FixerHorloge(Instant(10));
  EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.4.3.1"), u"dupont"));
  Liste.SignalerAuthentificationRefusee(Client(u"10.4.3.1"), u"dupont");
  EXPECT_FALSE(Liste.IdentificationEnQuarantaine(c, u"dupont"));
  Liste.SignalerAuthentificationRefusee(Client(u"10.4.3.1"), u"dupont");
  EXPECT_TRUE(Liste.IdentificationEnQuarantaine(c, u"dupont"));
  // A proven password ends it and starts the count again.
  Liste.SignalerAuthentificationAcceptee(c, u"DUPONT");
  EXPECT_FALSE(Liste.IdentificationEnQuarantaine(c, u"dupont"));
  for (int i = 0; i < 4; ++i) Liste.SignalerAuthentificationRefusee(Client(u"10.4.4.1"), u"dupont");
  EXPECT_FALSE(Liste.IdentificationEnQuarantaine(c, u"dupont"));
  // Privileged addresses count nothing against a login.
  Liste.Privilegiees.insert(u"10.4.4.9");
  for (int i = 0; i < 5; ++i) Liste.SignalerAuthentificationRefusee(Client(u"10.4.4.9"), u"dupont");
  EXPECT_FALSE(Liste.IdentificationEnQuarantaine(c, u"dupont"));
  EXPECT_FALSE(Liste.EnBlackList(a));
}

TEST_F(BlackListServeurHttp, IdentificationsDUnClientSansMotDePasseProuve) {
  const TypeClientBlackList moisson = Client(u"10.5.0.1");
  // One identification each of many logins, never proven: the client is
  // stopped at the fifth, every login still served elsewhere.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Liste.AutoriserIdentification(moisson, u"login" + IntToStr(i))) << i;
  EXPECT_FALSE(Liste.AutoriserIdentification(moisson, u"login4"));
  EXPECT_FALSE(Liste.AutoriserIdentification(moisson, u"login0"));
  EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.5.0.2"), u"login4"));
  // A school behind one address: each proven password takes back more
  // than its identification (240 for 200), so that its users never add up.
  const TypeClientBlackList ecole = Client(u"10.5.1.1");
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(Liste.AutoriserIdentification(ecole, u"eleve" + IntToStr(i))) << i;
    Liste.SignalerAuthentificationAcceptee(ecole, u"eleve" + IntToStr(i));
  }
  // A proxy chain is its own client.
  EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.5.0.1", u"1.2.3.4"), u"login5"));
}

TEST_F(BlackListServeurHttp, IdentificationsSansQuarantaineNiPrivilegies) {
  const TypeClientBlackList a = Client(u"10.6.0.1");
  Liste.Privilegiees.insert(u"10.6.0.9");
  // Privileged: neither counted nor refused.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.6.0.9"), u"martin")) << i;
  EXPECT_FALSE(Liste.IdentificationEnQuarantaine(Client(u"10.6.0.9"), u"martin"));
  // Without quarantine, counted and never refused; switched on, the counts
  // hold at once.
  Liste.FQuarantaineIPSuspecte = false;
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Liste.AutoriserIdentification(a, u"martin")) << i;
  for (int i = 0; i < 6; ++i) Liste.SignalerAuthentificationRefusee(Client(u"10.6.0.5"), u"hugo");
  EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.6.0.6"), u"hugo"));
  Liste.FQuarantaineIPSuspecte = true;
  EXPECT_FALSE(Liste.AutoriserIdentification(a, u"zola"));
  EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.6.0.2"), u"martin"));
  Liste.SignalerAuthentificationRefusee(Client(u"10.6.0.5"), u"hugo");
  EXPECT_FALSE(Liste.AutoriserIdentification(Client(u"10.6.0.6"), u"hugo"));
  // The administrator's clearing forgets the counts.
  Liste.EffacerLaBlacklist();
  EXPECT_TRUE(Liste.AutoriserIdentification(a, u"martin"));
  EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.6.0.6"), u"hugo"));
  // No try at all still lets one identification through between two proven
  // passwords, and one wrong password.
  Liste.SetNombreDeTentativesAvantBlacklistage(0);
  EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.6.0.3"), u"zola"));
  EXPECT_FALSE(Liste.AutoriserIdentification(Client(u"10.6.0.3"), u"zola"));
  Liste.SignalerAuthentificationRefusee(Client(u"10.6.0.3"), u"zola");
  EXPECT_FALSE(Liste.IdentificationEnQuarantaine(Client(u"10.6.0.4"), u"zola"));
  Liste.SignalerAuthentificationRefusee(Client(u"10.6.0.4"), u"zola");
  EXPECT_TRUE(Liste.IdentificationEnQuarantaine(Client(u"10.6.0.4"), u"zola"));
}

// Idle counts go after 30 minutes; the tables stay bounded, and a flood of
// new logins or clients never frees one in quarantine.
TEST_F(BlackListServeurHttp, ComptesIdentificationBornes) {
  for (int i = 0; i < 4; ++i) Liste.SignalerAuthentificationRefusee(Client(u"10.7.0.1"), u"zola");
  for (int i = 0; i < 4; ++i) Liste.AutoriserIdentification(Client(u"10.7.0.9"), u"zola");
  FixerHorloge(Instant(29.9));
  for (int i = 0; i < 5; ++i) Liste.SignalerAuthentificationRefusee(Client(u"10.7.0.2"), u"hugo");
  EXPECT_TRUE(Liste.IdentificationEnQuarantaine(Client(u"10.7.0.3"), u"hugo"));
  FixerHorloge(Instant(30));
  Liste.SignalerAuthentificationRefusee(Client(u"10.7.0.3"), u"zola");
  EXPECT_FALSE(Liste.IdentificationEnQuarantaine(Client(u"10.7.0.3"), u"zola")) << "idle for 30 minutes";
  EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.7.0.9"), u"zola")) << "idle for 30 minutes";
  EXPECT_FALSE(Liste.AutoriserIdentification(Client(u"10.7.0.3"), u"hugo"));
  Liste.FNombreMaximalElementBlackList = 3;
  for (int i = 0; i < 20; ++i) {
    const TypeClientBlackList client{u"10.8.0." + IntToStr(i), u""};
    EXPECT_TRUE(Liste.AutoriserIdentification(client, u"flot" + IntToStr(i))) << i;
    Liste.SignalerAuthentificationRefusee(client, u"flot" + IntToStr(i));
  }
  EXPECT_TRUE(Liste.IdentificationEnQuarantaine(Client(u"10.9.9.9"), u"hugo"));
  // A login of any length is counted under its first characters.
  const Chaine longue(100000, u'x');
  EXPECT_TRUE(Liste.AutoriserIdentification(Client(u"10.8.1.1"), longue));
  Liste.SignalerAuthentificationRefusee(Client(u"10.8.1.1"), longue);
}

// The journal says whose identifications are refused, as text, and nothing
// else of the request.
TEST_F(BlackListServeurHttp, QuarantaineIdentificationJournalisee) {
  // The folder of the snapshot's test: the registry keeps the first
  // journal of a name, which writes there.
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "BlackListServeurHttpTest";
  std::filesystem::remove_all(dossier);
  IPtr<TJournalHttpHtml> journal(new TJournalHttpHtml(u"Blacklist", u"", false, 20, u"", u"",
                                                      DepuisUtf8((dossier / ".log").string())));
  TBlackListEssai liste;
  ASSERT_TRUE(liste.FJournal);
  liste.FJournal->SetActif(true);
  liste.SetNombreDeTentativesAvantBlacklistage(4);
  const Chaine login = u"<b>eve</b>\r\nFAUX";
  for (int i = 0; i < 5; ++i)
    liste.SignalerAuthentificationRefusee(TypeClientBlackList{u"10.10.0." + IntToStr(i), u""}, login);
  // A client a trusted proxy names with markup.
  const TypeClientBlackList relaye{u"10.10.1.1", u"<i>x</i>"};
  for (int i = 0; i < 5; ++i) liste.AutoriserIdentification(relaye, u"adam");
  std::string contenu;
  {
    std::ifstream f(dossier / "2026-12-16.log", std::ios::binary);
    contenu.assign(std::istreambuf_iterator<char>(f), {});
  }
  EXPECT_NE(contenu.find("<DIV class=\"message\">Identifications de « &lt;b&gt;eve&lt;/b&gt;??FAUX » refusées "
                         "pendant 30 minutes : trop de mots de passe faux (client 10.10.0.4)</DIV>"),
            std::string::npos)
      << contenu;
  EXPECT_NE(contenu.find("<DIV class=\"message\">Identifications de [10.10.1.1] &lt;i&gt;x&lt;/i&gt; refusées "
                         "pendant 30 minutes : trop d'identifications sans mot de passe prouvé (client [10.10.1.1] "
                         "&lt;i&gt;x&lt;/i&gt;)</DIV>"),
            std::string::npos)
      << contenu;
  EXPECT_EQ(contenu.find("«"), contenu.rfind("«")) << "the login named once, for its own quarantine";
  EXPECT_EQ(contenu.find("<b>"), std::string::npos);
  journal.reset();
  std::filesystem::remove_all(dossier);
}

// What a handler saw of its client.
TEST(BlackListServeurHttpConnexion, XForwardedForCruDuSeulProxyDeConfiance) {
  ServeurTraitementsEssai essai;
  TypeClientBlackList vu;
  class TTraitementClient : public TTraitementRequeteHttp {
   public:
    explicit TTraitementClient(TypeClientBlackList& AVu) : FVu(AVu) {}
    void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) override {
      FVu = TBlackListServeurHttp::ClientDeConnexion(AConnexion);
      AReponse.Corps = u"ok";
    }
    TypeClientBlackList& FVu;
  };
  essai.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/client", new TTraitementClient(vu));
  const struct {
    const char* Proxys;
    const char* Source;
    const char16_t* Pair;
    const char16_t* XForwardedFor;
  } cas[] = {
      {"", "127.0.0.2", u"127.0.0.2", u""},
      {"127.0.0.3", "127.0.0.2", u"127.0.0.2", u""},
      {"127.0.0.2", "127.0.0.2", u"127.0.0.2", u"1.2.3.4, 10.0.0.1"},
  };
  for (const auto& c : cas) {
    essai.Serveur.DefinirProxysDeConfiance(DepuisUtf8(c.Proxys));
    TClientHttpEssai client(essai.Port(), c.Source);
    ASSERT_TRUE(client.Connecte);
    client.Envoyer("GET /client HTTP/1.1\r\nX-Forwarded-For: 1.2.3.4, 10.0.0.1\r\n\r\n");
    EXPECT_NE(client.Reponse().find("200 OK"), std::string::npos);
    EXPECT_EQ(vu.AdressePair, c.Pair) << c.Proxys;
    EXPECT_EQ(vu.XForwardedFor, c.XForwardedFor) << c.Proxys;
  }
}

TEST(BlackListServeurHttpScript, ValeursEchappees) {
  const struct {
    const char16_t* Valeur;
    const char16_t* Script;
  } cas[] = {
      {u"10.0.0.1", u"\"10.0.0.1\""},
      {u"", u"\"\""},
      {u"a\"b\\c'd", u"\"a\\\"b\\\\c\\'d\""},
      {u"</script>", u"\"\\u003C/script\\u003E\""},
      {u"x\r\ny\u2028&", u"\"x\\u000D\\u000Ay\\u2028\\u0026\""},
      {u"é", u"\"é\""},
  };
  for (const auto& c : cas) EXPECT_EQ(TBlackListServeurHttp::ChaineScript(c.Valeur), c.Script);
}

}  // namespace BlackListServeurHttpTest
