#include "web/AnalyseRequeteXML.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Texte.h"
#include "http/BlackListServeurHttp.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "shell/CustomJournal.h"
#include "shell/OptionsProduits.h"
#include "web/CryptageInternet.h"
#include "web/TypeHttpErreurRequete.h"

namespace AnalyseRequeteXMLTest {

constexpr TDateTime kSeconde = 1.0 / 86400.0;
constexpr TDateTime kDebut = 46000.5;

// The user part of a session, recording what it is asked. "Identification"
// identifies (user 40 + session), "Authentification" authenticates.
class TSessionUtilisateurEnregistreuse : public ISessionUtilisateurXML {
 public:
  void Execute(typeEvenementAccesSurSite& AEvenement, const Chaine& ANomFonction, Chaine& AReponse,
               const TCallBackChiffrementUrl& ACallBack, TypeHttpErreurRequete&, const Chaine&, bool, const Chaine&,
               const Chaine& AParametre) override {
    Fonctions.push_back(ANomFonction);
    Parametres.push_back(AParametre);
    AvecRappel = static_cast<bool>(ACallBack);
    if (ANomFonction == u"Identification") {
      Utilisateur = 40;
      AEvenement = E_A_IdentificationAccepte;
    } else if (ANomFonction == u"Authentification") {
      Authentifie = true;
      AEvenement = E_A_AuthentificationAccepte;
    }
    AReponse = u"<" + ANomFonction + u"Reponse>" + AParametre + u"</" + ANomFonction + u"Reponse>";
  }
  bool EstAuthentifie() const override { return Authentifie; }
  TypeGenreEspace GenreEspace() const override { return Espace; }
  bool TransfertEnCours() const override { return false; }
  uint32_t RenvoyerNumeroAccesUtilisateur() const override { return Utilisateur; }
  uint32_t IdentAccesUtilisateur() const override { return Utilisateur * 100; }
  uint32_t NombreChangementOnglet() const override { return 3; }
  bool LaSessionUtilisateurAExpire() const override { return Expiree; }
  void ProvoquerExpiration() override { Expiree = true; }
  Chaine RenvoyerNomEspace() const override { return u"Professeur"; }
  Chaine RenvoyerNomUtilisateur() const override { return Nom; }
  uint32_t DeChiffrementNumeroRessource(const Chaine& AJeton, TypeHttpErreurRequete&) override {
    return static_cast<uint32_t>(StrToIntDef(AJeton, 0));
  }

  std::vector<Chaine> Fonctions;
  std::vector<Chaine> Parametres;
  bool AvecRappel = false;
  bool Authentifie = false;
  bool Expiree = false;
  uint32_t Utilisateur = 0;
  TypeGenreEspace Espace = Espace_Professeur;
  Chaine Nom = u"Martin";
};

class TFabriqueEssai : public IFabriqueSessionUtilisateurXML {
 public:
  std::unique_ptr<ISessionUtilisateurXML> Creer(const Chaine& ANumeroSession, const Chaine& ACleAES,
                                                const Chaine& AChallenge) override {
    auto session = std::make_unique<TSessionUtilisateurEnregistreuse>();
    Derniere = session.get();
    Creations.push_back({ANumeroSession, ACleAES, AChallenge});
    return session;
  }
  struct TCreation {
    Chaine Numero, Cle, Challenge;
  };
  TSessionUtilisateurEnregistreuse* Derniere = nullptr;
  std::vector<TCreation> Creations;
};

class TClientEssai : public IClientSessionXML {
 public:
  explicit TClientEssai(Chaine AAdresse = u"10.0.0.1") : Adresse(std::move(AAdresse)) {}
  Chaine AdresseIP() override { return Adresse; }
  void SignalerEvenement(typeEvenementAccesSurSite AEvenement) override { Evenements.push_back(AEvenement); }
  Chaine Adresse;
  std::vector<typeEvenementAccesSurSite> Evenements;
};

// A journal that keeps its lines in memory.
class TJournalMemoire : public TCustomJournal {
 public:
  explicit TJournalMemoire(const Chaine& ANom) : TCustomJournal(ANom, u"", true, 0, false) {}
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(ATexte); }
  Chaine GetTypeMime() override { return u"text/plain"; }
  std::vector<Chaine> Lignes;
};

Chaine Ordre(uint32_t ANumero, const Chaine& ACle = Chaine()) {
  return CrypterSelonGenreCryptage(UIntToStr(ANumero), ACle, false, 1);
}
Chaine Parametre(const Chaine& AXml, const Chaine& ACle = Chaine()) {
  return CrypterSelonGenreCryptage(AXml, ACle, false, 3);
}

// "session__order&&body" taken apart.
struct TReponseLue {
  Chaine Session, OrdreChiffre, Corps;
};
TReponseLue Lire(const Chaine& AReponse) {
  TReponseLue lue;
  const size_t separateur = AReponse.find(u"__");
  const size_t esperluettes = AReponse.find(u"&&");
  if (separateur == Chaine::npos || esperluettes == Chaine::npos) return lue;
  lue.Session = AReponse.substr(0, separateur);
  lue.OrdreChiffre = AReponse.substr(separateur + 2, esperluettes - separateur - 2);
  lue.Corps = AReponse.substr(esperluettes + 2);
  return lue;
}
uint32_t NumeroLu(const Chaine& AOrdreChiffre, const Chaine& ACle = Chaine()) {
  Chaine clair = DecrypterSelonGenreCryptage(AOrdreChiffre, ACle, false, 1);
  return static_cast<uint32_t>(StrToIntDef(clair.substr(0, clair.find(u"__")), 0));
}

class AnalyseRequeteXML : public ::testing::Test {
 protected:
  void SetUp() override {
    FixerHorloge(kDebut);
    Table = std::make_unique<Objet_AnalyseRequeteXML>(&Fabrique);
  }
  void TearDown() override {
    Table.reset();
    GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
    LibererHorloge();
  }
  void Avancer(double ASecondes) { FixerHorloge(Now() + ASecondes * kSeconde); }

  // One request; the answer, the error code, the order number as the table
  // left it.
  struct TResultat {
    Chaine Reponse;
    TypeHttpErreurRequete Erreur = HttpErreurRequete_Aucune;
    Chaine Ordre;
  };
  TResultat Envoyer(uint32_t ASession, const Chaine& AOrdre, const Chaine& AParametre,
                    const Chaine& AFonction = u"FonctionParametres", const Chaine& ACryptage = u"AES") {
    TResultat r;
    r.Ordre = AOrdre;
    Table->Execute(Client, ASession, r.Reponse, r.Erreur, Chaine(), false, ACryptage, Chaine(), AParametre, AFonction,
                   r.Ordre);
    return r;
  }
  // A new browser: its session and the last order number it received.
  struct TNavigateur {
    uint32_t Session = 0;
    uint32_t Ordre = 0;
    Chaine Cle;
  };
  TNavigateur Nouveau(const Chaine& AAdresse = u"10.0.0.1") {
    Client.Adresse = AAdresse;
    const TResultat r = Envoyer(0, Ordre(1), Parametre(u"<p/>"));
    EXPECT_EQ(r.Erreur, HttpErreurRequete_Aucune);
    const TReponseLue lue = Lire(r.Reponse);
    return {static_cast<uint32_t>(StrToIntDef(lue.Session, 0)), NumeroLu(lue.OrdreChiffre), Chaine()};
  }
  // Identified and authenticated; the key is the one the slot was given.
  TNavigateur Authentifie() {
    TNavigateur n = Nouveau();
    EXPECT_EQ(Envoyer(n.Session, Ordre(++n.Ordre), Parametre(u"<i/>"), u"Identification").Erreur,
              HttpErreurRequete_Aucune);
    n.Ordre++;
    const TResultat r = Envoyer(n.Session, Ordre(++n.Ordre), Parametre(u"<a/>"), u"Authentification");
    EXPECT_EQ(r.Erreur, HttpErreurRequete_Aucune);
    n.Ordre++;
    n.Cle = Table->Session(n.Session).CleAES();
    return n;
  }

  TFabriqueEssai Fabrique;
  TClientEssai Client;
  std::unique_ptr<Objet_AnalyseRequeteXML> Table;
};

TEST_F(AnalyseRequeteXML, PremierNavigateurSession2EtReponseEncadree) {
  const TResultat r = Envoyer(0, Ordre(1), Parametre(u"<FonctionParametres/>"));
  ASSERT_EQ(r.Erreur, HttpErreurRequete_Aucune);
  const TReponseLue lue = Lire(r.Reponse);
  EXPECT_EQ(lue.Session, u"2");
  EXPECT_EQ(lue.OrdreChiffre.size(), 74U);
  EXPECT_EQ(NumeroLu(lue.OrdreChiffre), 2U);
  EXPECT_EQ(lue.Corps.substr(lue.Corps.size() - 2), u"__");
  EXPECT_EQ(DecrypterSelonGenreCryptage(lue.Corps, Chaine(), false, 3),
            u"<FonctionParametresReponse><FonctionParametres/></FonctionParametresReponse>");
  EXPECT_EQ(r.Ordre, u"1");
  EXPECT_EQ(Table->RenvoyerNumeroDerniereSessionConsultePourLog(), 2U);
  EXPECT_EQ(Client.Evenements, std::vector<typeEvenementAccesSurSite>{E_A_AccesSurPagePublique});
  ASSERT_EQ(Fabrique.Creations.size(), 1U);
  EXPECT_EQ(Fabrique.Creations[0].Numero, u"2");
  EXPECT_EQ(Fabrique.Creations[0].Cle.size(), 16U);
  EXPECT_EQ(Fabrique.Creations[0].Challenge.size(), 16U);
  EXPECT_NE(Fabrique.Creations[0].Cle, Fabrique.Creations[0].Challenge);
  EXPECT_TRUE(Fabrique.Derniere->AvecRappel);
  EXPECT_EQ(Nouveau().Session, 3U);
}

TEST_F(AnalyseRequeteXML, PremiereRequeteFenetreEtCodes) {
  struct Cas {
    uint32_t numero;
    bool avecParametre;
    TypeHttpErreurRequete attendu;
  };
  const Cas cas[] = {
      {1, true, HttpErreurRequete_Aucune},         {9, true, HttpErreurRequete_Aucune},
      {0, true, HttpErreurRequete_PageExpiree_2},  {10, true, HttpErreurRequete_PageExpiree_2},
      {1, false, HttpErreurRequete_PageExpiree_3}, {10, false, HttpErreurRequete_PageExpiree_4},
  };
  for (const Cas& c : cas) {
    Client.Evenements.clear();
    const TResultat r = Envoyer(0, Ordre(c.numero), c.avecParametre ? Parametre(u"<p/>") : Chaine());
    EXPECT_EQ(r.Erreur, c.attendu) << c.numero << " " << c.avecParametre;
    EXPECT_EQ(r.Ordre, UIntToStr(c.numero));
    if (c.attendu != HttpErreurRequete_Aucune) {
      EXPECT_EQ(r.Reponse.substr(0, 6), u"0__0&&");
      EXPECT_EQ(Client.Evenements, std::vector<typeEvenementAccesSurSite>{E_A_AccesSurPagePriveRefuse});
    }
  }
  // The first request is in the light form with no key whatever the mode.
  EXPECT_EQ(Envoyer(0, Ordre(1), Parametre(u"<p/>"), u"FonctionParametres", u"Aucun").Erreur,
            HttpErreurRequete_Aucune);
  EXPECT_EQ(Envoyer(0, Ordre(1), u"<p/>", u"FonctionParametres", u"Aucun").Erreur, HttpErreurRequete_PageExpiree_3);
}

TEST_F(AnalyseRequeteXML, AvantAuthentificationFenetreDeNeufEtRejeu) {
  TNavigateur n = Nouveau();
  // n.Ordre + 1 .. n.Ordre + 9 pass; each answer moves the window.
  for (uint32_t ecart : {9U, 1U, 5U}) {
    const TResultat r = Envoyer(n.Session, Ordre(n.Ordre + ecart), Parametre(u"<p/>"), u"Navigation");
    ASSERT_EQ(r.Erreur, HttpErreurRequete_Aucune) << ecart;
    EXPECT_EQ(NumeroLu(Lire(r.Reponse).OrdreChiffre), n.Ordre + ecart + 1);
    n.Ordre += ecart + 1;
  }
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 10), Parametre(u"<p/>")).Erreur, HttpErreurRequete_PageExpiree_7);
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre - 1), Parametre(u"<p/>")).Erreur, HttpErreurRequete_PageExpiree_7);
  // A valid number is consumed even when the parameter is refused.
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 1), Chaine()).Erreur, HttpErreurRequete_PageExpiree_8);
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 1), Parametre(u"<p/>")).Erreur, HttpErreurRequete_PageExpiree_7);
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 2), u"garbage").Erreur, HttpErreurRequete_PageExpiree_8);
  // The refused numbers consumed nothing: n + 3 is good once.
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 12), Parametre(u"<p/>")).Erreur, HttpErreurRequete_PageExpiree_7);
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 3), Parametre(u"<p/>")).Erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 3), Chaine()).Erreur, HttpErreurRequete_PageExpiree_9);
  // An order number enciphered with another key is a bad number.
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 3, u"autre"), Parametre(u"<p/>")).Erreur,
            HttpErreurRequete_PageExpiree_7);
}

TEST_F(AnalyseRequeteXML, ApresAuthentificationFenetreDeQuatorzeModesEtCodes) {
  TNavigateur n = Authentifie();
  ASSERT_EQ(n.Cle.size(), 16U);
  for (uint32_t ecart = 1; ecart <= 14; ++ecart) {
    const TResultat r = Envoyer(n.Session, Ordre(n.Ordre + ecart, n.Cle), Parametre(u"<p/>", n.Cle), u"Page", u"HEXA");
    ASSERT_EQ(r.Erreur, HttpErreurRequete_Aucune) << ecart;
    const TReponseLue lue = Lire(r.Reponse);
    EXPECT_EQ(NumeroLu(lue.OrdreChiffre, n.Cle), n.Ordre + ecart + 1);
    EXPECT_EQ(DecrypterSelonGenreCryptage(lue.Corps, n.Cle, false, 3), u"<PageReponse><p/></PageReponse>");
    n.Ordre += ecart + 1;
  }
  // Replay, and a number beyond the window: 15.
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre - 1, n.Cle), Parametre(u"<p/>", n.Cle), u"Page", u"HEXA").Erreur,
            HttpErreurRequete_PageExpiree_6);
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 15, n.Cle), Parametre(u"<p/>", n.Cle), u"Page", u"HEXA").Erreur,
            HttpErreurRequete_PageExpiree_6);
  // The numbers of the empty key no longer pass.
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 1), Parametre(u"<p/>", n.Cle), u"Page", u"HEXA").Erreur,
            HttpErreurRequete_PageExpiree_6);
  // A parameter whose digest does not match: 14.
  Chaine faux = Parametre(u"<p/>", n.Cle);
  faux[0] = faux[0] == u'0' ? u'1' : u'0';
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 1, n.Cle), faux, u"Page", u"HEXA").Erreur,
            HttpErreurRequete_PageExpiree_5);
  n.Ordre += 1;
  // "AES": the AES form in and the light form out; "Aucun": refused, the
  // parameter in clear being what anyone could send.
  TResultat r = Envoyer(n.Session, Ordre(n.Ordre + 1, n.Cle), TCryptageInternet::FluxCrypteString(u"<x/>", n.Cle),
                        u"Page", u"AES");
  ASSERT_EQ(r.Erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(DecrypterSelonGenreCryptage(Lire(r.Reponse).Corps, n.Cle, false, 3), u"<PageReponse><x/></PageReponse>");
  n.Ordre += 2;
  r = Envoyer(n.Session, Ordre(n.Ordre + 1, n.Cle), u"<y/>", u"Page", u"Aucun");
  EXPECT_EQ(r.Erreur, HttpErreurRequete_PageExpiree_5);
  EXPECT_EQ(r.Reponse.substr(0, 6), u"0__0&&");
  EXPECT_EQ(Table->Session(n.Session).NombreRequeteParvenu, 18U);
}

// Once authenticated, an order number is a whole frame under the session
// key: a number in clear (which the form-1 decoder would pass unchanged),
// in the session's token or in the form, is a bad number. Before, the
// numbers in clear still pass.
TEST_F(AnalyseRequeteXML, ApresAuthentificationNumerosEnClairRefuses) {
  TNavigateur anonyme = Nouveau();
  EXPECT_EQ(Envoyer(anonyme.Session, UIntToStr(anonyme.Ordre + 1), Parametre(u"<p/>"), u"Navigation").Erreur,
            HttpErreurRequete_Aucune);
  TNavigateur n = Authentifie();
  const Chaine suivant = UIntToStr(n.Ordre + 1);
  struct Cas {
    Chaine ordre;
    const char* motif;
  };
  const Cas refuses[] = {
      {suivant, "en clair"},
      {Chaine(73 - suivant.size(), u'0') + suivant, "en clair, 73 chiffres"},
      {Ordre(n.Ordre + 1), "trame de la clé vide"},
      {TCryptageInternet::FluxCrypteString(Chaine(), n.Cle), "trame vide de 42 caractères"},
  };
  for (const Cas& c : refuses) {
    EXPECT_FALSE(Table->TesterLaValiditeDuNumeroOrdrePourLaSession(n.Session, c.ordre)) << c.motif;
    // The session's token: its session field takes what the number leaves
    // of the 80 characters.
    Chaine session = UIntToStr(n.Session);
    session.insert(0, 79 - c.ordre.size() - session.size(), u'0');
    Chaine chemin = u"/appelfonctionz" + session + u"n" + c.ordre + u"y";
    Table->SurEvenementPostSurCommunicationAvecServeur(nullptr, chemin);
    EXPECT_EQ(chemin, u"/ErreurSurPost") << c.motif;
    EXPECT_EQ(Envoyer(n.Session, c.ordre, Parametre(u"<p/>", n.Cle), u"Page", u"HEXA").Erreur,
              HttpErreurRequete_PageExpiree_6)
        << c.motif;
  }
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 1, n.Cle), Parametre(u"<p/>", n.Cle), u"Page", u"HEXA").Erreur,
            HttpErreurRequete_Aucune);
}

// An authenticated user's session that ended (disconnection, a forged row
// token, 24 hours) serves nothing more, even frames under the empty key that
// anyone can make; its journal line is written once.
TEST_F(AnalyseRequeteXML, SessionAuthentifieeTermineeNeSertPlus) {
  TNavigateur n = Authentifie();
  TSessionUtilisateurEnregistreuse* utilisateur = Fabrique.Derniere;
  const size_t appels = utilisateur->Fonctions.size();
  utilisateur->ProvoquerExpiration();
  TResultat r = Envoyer(n.Session, Ordre(n.Ordre + 1), Parametre(u"<p/>"), u"Page");
  EXPECT_EQ(r.Erreur, HttpErreurRequete_PageExpiree_9);
  EXPECT_EQ(r.Reponse.substr(0, 6), u"0__0&&");
  EXPECT_EQ(utilisateur->Fonctions.size(), appels);
  EXPECT_TRUE(Table->Session(n.Session).EstLibre());
  r = Envoyer(n.Session, Ordre(n.Ordre + 1), Parametre(u"<p/>"), u"Page");
  EXPECT_EQ(r.Erreur, HttpErreurRequete_PageExpiree_1);
}

TEST_F(AnalyseRequeteXML, NumeroDeSessionLibreOuHorsTable) {
  const TNavigateur n = Nouveau();
  for (const uint32_t session : {n.Session + 1, 10000U, 10001U, 70000U, 0xFFFFFFFFU}) {
    const TResultat r = Envoyer(session, Ordre(n.Ordre + 1), Parametre(u"<p/>"));
    EXPECT_EQ(r.Erreur, HttpErreurRequete_PageExpiree_1) << session;
    EXPECT_EQ(r.Reponse.substr(0, 6), u"0__0&&");
  }
  EXPECT_EQ(Table->RenvoyerNumeroDerniereSessionConsultePourLog(), n.Session);
}

TEST_F(AnalyseRequeteXML, ToutesLesSessionsOccupeesPuisUneExpire) {
  Table->NombreMaxSessionsAnonymesParCle = 0;
  for (uint32_t i = 0; i < 9999; ++i) ASSERT_EQ(Envoyer(0, Ordre(1), Parametre(u"<p/>")).Erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(Table->NumeroDerniereSessionAlloue, 1U);
  TResultat r = Envoyer(0, Ordre(1), Parametre(u"<p/>"));
  EXPECT_EQ(r.Erreur, HttpErreurRequete_ToutesLesSessionsOccupees);
  EXPECT_EQ(Table->RenvoyerNumeroDerniereSessionConsultePourLog(), 0U);
  EXPECT_TRUE(Table->Session(10000).EstLibre());
  Avancer(1800);
  EXPECT_EQ(Envoyer(0, Ordre(1), Parametre(u"<p/>")).Erreur, HttpErreurRequete_ToutesLesSessionsOccupees);
  Table->Session(4321).DateDeDerniereRequete -= 1 * kSeconde;
  r = Envoyer(0, Ordre(1), Parametre(u"<p/>"));
  EXPECT_EQ(r.Erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(Lire(r.Reponse).Session, u"4321");
}

TEST_F(AnalyseRequeteXML, AllocationCirculaireSansLaDixMillieme) {
  Table->NumeroDerniereSessionAlloue = 9998;
  EXPECT_EQ(Nouveau().Session, 9999U);
  EXPECT_EQ(Nouveau().Session, 1U);
  EXPECT_EQ(Nouveau().Session, 2U);
}

TEST_F(AnalyseRequeteXML, PlafondDeSessionsAnonymesParCle) {
  Table->NombreMaxSessionsAnonymesParCle = 3;
  std::vector<uint32_t> sessions;
  for (int i = 0; i < 3; ++i) sessions.push_back(Nouveau(u"10.9.9.9").Session);
  Client.Adresse = u"10.9.9.9";
  EXPECT_EQ(Envoyer(0, Ordre(1), Parametre(u"<p/>")).Erreur, HttpErreurRequete_ToutesLesSessionsOccupees);
  EXPECT_EQ(Nouveau(u"10.8.8.8").Session, sessions.back() + 1);
  // One of them identifies: it no longer counts.
  Client.Adresse = u"10.9.9.9";
  ASSERT_EQ(Envoyer(sessions[0], Ordre(3), Parametre(u"<i/>"), u"Identification").Erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(Envoyer(0, Ordre(1), Parametre(u"<p/>")).Erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(Envoyer(0, Ordre(1), Parametre(u"<p/>")).Erreur, HttpErreurRequete_ToutesLesSessionsOccupees);
  // An expired one frees its place.
  Avancer(1801);
  EXPECT_EQ(Envoyer(0, Ordre(1), Parametre(u"<p/>")).Erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(Objet_AnalyseRequeteXML::cNombreMaxSessionsAnonymesParCle, 500U);
}

TEST_F(AnalyseRequeteXML, BalayageApres121SecondesPas120) {
  std::vector<uint32_t> terminees;
  Table->AffecterLeLogDeconnexionEvenement(
      [&](Objet_SessionXML& ASession, TDateTime, uint32_t, TypeGenreEspace, uint32_t, TDateTime) {
        terminees.push_back(ASession.NumeroSession);
      });
  const TNavigateur n = Nouveau();
  Table->Session(n.Session).FTempsExpirationSessionEnSecondes = 10;
  Avancer(120);
  Nouveau();
  EXPECT_TRUE(terminees.empty());
  Avancer(1);
  Nouveau();
  EXPECT_EQ(terminees, std::vector<uint32_t>{n.Session});
}

TEST_F(AnalyseRequeteXML, InactiviteJournalConnexionsEtDeconnexion) {
  // Not counted: freed here, it leaves the registry of journals.
  const auto journal = std::make_unique<TJournalMemoire>(u"Connexions");
  struct TFin {
    uint32_t requetes;
    uint32_t utilisateur;
    double duree;
  };
  std::vector<TFin> fins;
  Table->AffecterLeLogDeconnexionEvenement([&](Objet_SessionXML&, TDateTime APremiere, uint32_t ANombre,
                                               TypeGenreEspace, uint32_t AUtilisateur, TDateTime ADerniere) {
    fins.push_back({ANombre, AUtilisateur, (ADerniere - APremiere) / kSeconde});
  });
  // Never identified: no line, the slot is not replaced.
  const TNavigateur anonyme = Nouveau();
  TNavigateur n = Nouveau();
  Envoyer(n.Session, Ordre(n.Ordre + 1), Parametre(u"<i/>"), u"Identification");
  Avancer(1800);
  EXPECT_FALSE(Table->Session(n.Session).EstLiberable());
  EXPECT_FALSE(Table->Session(anonyme.Session).EstLiberable());
  Avancer(1);
  EXPECT_TRUE(Table->Session(anonyme.Session).EstLiberable());
  EXPECT_FALSE(Table->Session(anonyme.Session).SessionADetruire());
  EXPECT_TRUE(journal->Lignes.empty());
  EXPECT_TRUE(Table->Session(n.Session).EstLiberable());
  EXPECT_TRUE(Table->Session(n.Session).SessionADetruire());
  ASSERT_EQ(journal->Lignes.size(), 1U);
  EXPECT_EQ(journal->Lignes[0], u"<Connexion D1=\"12:00:00\" D2=\"12:00:00\" E=\"1\" N=\"4000\" S=\"" +
                                    UIntToStr(n.Session) + u"\" O=\"2\" P=\"3\"/>");
  ASSERT_EQ(fins.size(), 2U);
  EXPECT_EQ(fins[1].requetes, 2U);
  EXPECT_EQ(fins[1].utilisateur, 40U);
  EXPECT_NEAR(fins[1].duree, 20, 0.01);
  // The expiry flag of the user part ends a session at once.
  const TNavigateur autre = Nouveau();
  Fabrique.Derniere->ProvoquerExpiration();
  EXPECT_TRUE(Table->Session(autre.Session).EstLiberable());
}

TEST_F(AnalyseRequeteXML, CheminSecuriseDeSessionZero) {
  GOptionsApplicationServeurHttp.ChiffrementURL = true;
  const Chaine securise = Table->chiffrementUrl(u"docjoint/sous dossier/f.pdf", 0);
  ASSERT_EQ(securise.substr(0, 14), u"cheminsecurise");
  const size_t question = securise.find(u'?');
  ASSERT_NE(question, Chaine::npos);
  EXPECT_EQ(securise.substr(question), u"?Session=0");
  const Chaine chemin = u"/" + securise.substr(0, question);
  EXPECT_EQ(chemin.substr(chemin.size() - 6), u"/f.pdf");
  struct Cas {
    double secondes;
    const Char* attendu;
  };
  const Cas cas[] = {{899, u"/docjoint/sousdossier/f.pdf"},
                     {900, u"/cheminexpire.htm"},
                     {-899, u"/docjoint/sousdossier/f.pdf"},
                     {-900, u"/cheminexpire.htm"}};
  for (const Cas& c : cas) {
    FixerHorloge(kDebut + c.secondes * kSeconde);
    Chaine resultat = chemin;
    Table->SurEvenementGetSurCommunicationAvecServeur(nullptr, resultat, u"0");
    EXPECT_EQ(resultat, c.attendu) << c.secondes;
  }
  // Forged: expired, not an error page of the server.
  Chaine forge = u"/cheminsecurise00012ABCDEF/f.pdf";
  Table->SurEvenementGetSurCommunicationAvecServeur(nullptr, forge, u"zz");
  EXPECT_EQ(forge, u"/cheminexpire.htm");
}

TEST_F(AnalyseRequeteXML, CheminSecuriseDUneSessionEtSansChiffrement) {
  GOptionsApplicationServeurHttp.ChiffrementURL = true;
  const TNavigateur n = Nouveau();
  const Chaine securise = Table->chiffrementUrl(u"telechargements/a/b.png", n.Session);
  EXPECT_EQ(securise.substr(securise.find(u'?')), u"?Session=" + UIntToStr(n.Session));
  Chaine chemin = u"/" + securise.substr(0, securise.find(u'?'));
  Table->SurEvenementGetSurCommunicationAvecServeur(nullptr, chemin, UIntToStr(n.Session));
  EXPECT_EQ(chemin, u"/telechargements/a/b.png");
  // The folders are reached only through secured paths.
  Chaine direct = u"/telechargements/a/b.png";
  Table->SurEvenementSurCommunicationAvecServeurFiltreChemin(nullptr, direct);
  EXPECT_EQ(direct, u"/XXXXXXXXXXa/b.png");

  GOptionsApplicationServeurHttp.ChiffrementURL = false;
  EXPECT_EQ(Table->chiffrementUrl(u"docjoint/f.pdf", 7), u"cheminsecurisedocjoint/f.pdf?Session=7");
  Chaine clair = u"/cheminsecurisedocjoint/f.pdf";
  Table->SurEvenementGetSurCommunicationAvecServeur(nullptr, clair, u"7");
  EXPECT_EQ(clair, u"/docjoint/f.pdf");
  Table->SurEvenementSurCommunicationAvecServeurFiltreChemin(nullptr, clair);
  EXPECT_EQ(clair, u"/docjoint/f.pdf");
}

TEST_F(AnalyseRequeteXML, CheminDePostSecurise) {
  TNavigateur n = Nouveau();
  const Chaine bon = Ordre(n.Ordre + 1);
  const Chaine session = Format(u"%.5d", {static_cast<int64_t>(n.Session)});
  struct Cas {
    Chaine chemin;
    Chaine attendu;
  };
  const Cas cas[] = {
      {u"/appelfonctionz00000n" + bon + u"y", u"/appelfonction"},
      {u"/uploadfichierz00000n" + bon + u"y", u"/uploadfichier"},
      {u"/appelfonctionz" + session + u"n" + bon + u"y", u"/appelfonction"},
      {u"/appelfonctionz" + session + u"n" + Ordre(n.Ordre + 10) + u"y", u"/ErreurSurPost"},
      {u"/appelfonctionz10000n" + bon + u"y", u"/ErreurSurPost"},
      {u"/appelfonctionzabcden" + bon + u"y", u"/appelfonction"},
      {u"/appelfonctionz00000n" + bon + u"xy", u"/ErreurSurPost"},
      {u"/appelfonctionz00000n" + bon.substr(1) + u"y", u"/ErreurSurPost"},
      {u"/appelfonction", u"/ErreurSurPost"},
      {u"/uploadfichier", u"/ErreurSurPost"},
      {u"/appelGadget", u"/appelGadget"},
      {u"/autrez00000n" + bon + u"y", u"/autrez00000n" + bon + u"y"},
  };
  for (const Cas& c : cas) {
    Chaine chemin = c.chemin;
    Table->SurEvenementPostSurCommunicationAvecServeur(nullptr, chemin);
    EXPECT_EQ(chemin, c.attendu) << VersUtf8(c.chemin);
  }
  // The check consumed nothing.
  EXPECT_EQ(Envoyer(n.Session, bon, Parametre(u"<p/>")).Erreur, HttpErreurRequete_Aucune);
}

TEST_F(AnalyseRequeteXML, NumeroDeSessionChiffreEtCleDeSession) {
  const Chaine chiffre = Table->EncrypterNumeroSessionAvecCleAESPourURLEtParametre(1234);
  EXPECT_EQ(chiffre.size(), 32U);
  EXPECT_EQ(Table->DecrypterNumeroSessionAvecCleAESPourURLEtParametre(chiffre), 1234U);
  EXPECT_THROW(Table->DecrypterNumeroSessionAvecCleAESPourURLEtParametre(chiffre.substr(1)), Exception);
  EXPECT_EQ(Table->DecrypterAvecCleAESPourURLEtParametre(Table->EncrypterAvecCleAESPourURLEtParametre(u"a/b")),
            u"a/b");
  // Another table, another key.
  Objet_AnalyseRequeteXML autre(&Fabrique);
  EXPECT_NE(autre.EncrypterNumeroSessionAvecCleAESPourURLEtParametre(1234), chiffre);

  const TNavigateur n = Nouveau();
  EXPECT_EQ(Table->CleAESSessionDeNumero(n.Session), Table->Session(n.Session).CleAES());
  for (const uint32_t session : {0U, n.Session + 1, 10001U}) {
    EXPECT_THROW(Table->CleAESSessionDeNumero(session), Exception) << session;
    EXPECT_EQ(Table->GenreEspaceSession(session), Espace_Commun);
    EXPECT_EQ(Table->NumeroAccesUtilisateurSession(session), 0U);
  }
  EXPECT_EQ(Table->GenreEspaceSession(n.Session), Espace_Professeur);
}

TEST_F(AnalyseRequeteXML, ListeDesSessionsEchappeeEtComptes) {
  TNavigateur n = Nouveau(u"10.0.0.1\"</script>");
  Fabrique.Derniere->Nom = u"O'Brien\"</SCRIPT><script>alert(1)</script>\\";
  Envoyer(n.Session, Ordre(n.Ordre + 1), Parametre(u"<i/>"), u"Identification");
  TNavigateur mobile = Nouveau();
  Fabrique.Derniere->Espace = Mobile_Professeur;
  Nouveau();
  Fabrique.Derniere->Espace = Espace_Parent;
  const Chaine liste = Table->RenvoyerListeDesSessionsHTML();
  EXPECT_EQ(liste.substr(0, 20), u"<HEAD>\r\n  <SCRIPT>\r\n");
  EXPECT_EQ(liste.find(u"</script>"), Chaine::npos) << VersUtf8(liste);
  EXPECT_EQ(liste.find(u"</SCRIPT><"), Chaine::npos) << VersUtf8(liste);
  EXPECT_NE(liste.find(u"AjouterConnexion (Professeur,\"O\\'Brien\\\"\\u003C/SCRIPT\\u003E"), Chaine::npos)
      << VersUtf8(liste);
  EXPECT_NE(liste.find(u"\"" + UIntToStr(n.Session) + u"\",\"2\");\r\n"), Chaine::npos);
  // Users: one teacher; sessions not authenticated: two teachers (one
  // mobile), one parent.
  EXPECT_NE(liste.find(u" AjouterNombreConnectes (\"1\",\"0\",\"0\",\"0\",\"0\",\"0\",\"2\",\"1\",\"0\",\"0\",\"0\","
                       u"\"0\");\r\n</SCRIPT>\r\n"),
            Chaine::npos)
      << VersUtf8(liste);
  std::array<uint32_t, 14> connectes{};
  Table->ObtenirListeUtilisateursConnectesParEspace(connectes);
  EXPECT_EQ(connectes[Espace_Professeur], 1U);
  EXPECT_EQ(mobile.Session, n.Session + 1);
}

TEST_F(AnalyseRequeteXML, DestructionDesSessionsUtilisateurs) {
  const TNavigateur n = Nouveau();
  Objet_SessionXML* avant = &Table->Session(n.Session);
  Table->DetruireLesSessionsUtilisateurs();
  EXPECT_TRUE(Table->Session(n.Session).EstLibre());
  EXPECT_NE(&Table->Session(n.Session), avant);
  EXPECT_EQ(Envoyer(n.Session, Ordre(n.Ordre + 1), Parametre(u"<p/>")).Erreur, HttpErreurRequete_PageExpiree_1);
}

}  // namespace AnalyseRequeteXMLTest
