#include "web/AuthentificationDigest.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "http/JetonsAleatoires.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"

namespace AuthentificationDigestTest {

namespace {

constexpr double cSeconde = 1.0 / 86400.0;

// An account, a settable clock and a client that answers challenges.
struct Essai {
  Essai() : Auth(u"partenaire", u"Web Services Viramel", u"/IJvSvcWPage", [this]() { return Horloge; }) {}

  // The nonce and opaque of a new challenge.
  void Challenge(Chaine& ANonce, Chaine& AOpaque) {
    const std::string texte = VersUtf8(Auth.NouveauChallenge(false));
    std::smatch m;
    const std::regex forme("nonce=\"([0-9a-f]{32})\", opaque=\"([0-9a-f]{32})\"");
    ASSERT_TRUE(std::regex_search(texte, m, forme)) << texte;
    ANonce = DepuisUtf8(m[1].str());
    AOpaque = DepuisUtf8(m[2].str());
  }

  Chaine Autorisation(const Chaine& ANonce, const Chaine& AOpaque, const Chaine& ANc, const Chaine& AMotDePasse,
                      const Chaine& AIdentifiant = u"partenaire") {
    TypeChampsDigest c;
    c.Nonce = ANonce;
    c.Nc = ANc;
    c.CNonce = u"0a4f113b";
    c.Qop = u"auth";
    const Chaine reponse = TAuthentificationDigest::ReponseAttendue(AIdentifiant, u"Web Services Viramel", AMotDePasse,
                                                                    u"POST", u"/IJvSvcWPage", c);
    return u"Digest username=\"" + AIdentifiant + u"\", realm=\"Web Services Viramel\", qop=auth, algorithm=\"MD5\", "
           u"uri=\"/IJvSvcWPage\", nonce=\"" + ANonce + u"\", nc=" + ANc + u", cnonce=\"0a4f113b\", response=\"" +
           reponse + u"\", opaque=\"" + AOpaque + u"\"";
  }

  TypeVerdictAuthentification Verifier(const Chaine& AAutorisation, const Chaine& AMotDePasse = u"secret") {
    return Auth.Verifier(AAutorisation, u"POST", AMotDePasse);
  }

  TDateTime Horloge = 46000.5;
  TAuthentificationDigest Auth;
};

}  // namespace

// The worked example of the Digest RFC (method GET).
TEST(AuthentificationDigest, ReponseDuRfc) {
  TypeChampsDigest c;
  c.Nonce = u"dcd98b7102dd2f0e8b11d0f600bfb0c093";
  c.Nc = u"00000001";
  c.CNonce = u"0a4f113b";
  c.Qop = u"auth";
  EXPECT_EQ(TAuthentificationDigest::ReponseAttendue(u"Mufasa", u"testrealm@host.com", u"Circle Of Life", u"GET",
                                                     u"/dir/index.html", c),
            u"6629fae49393a05397450978507c4ef1");
}

TEST(AuthentificationDigest, LectureDesChamps) {
  struct Cas {
    const char* nom;
    const char16_t* valeur;
    TypeChampsDigest attendu;
  };
  const Cas cas[] = {
      {"entre guillemets et nus",
       u"Digest username=\"u\", realm=\"r\", qop=auth, algorithm=MD5, uri=\"/x\", nonce=\"n1\", nc=00000001, "
       u"cnonce=\"c1\", opaque=\"o\", response=\"rep\"",
       {u"u", u"r", u"auth", u"MD5", u"/x", u"n1", u"00000001", u"c1", u"o", u"rep"}},
      // "nonce=" inside "cnonce=" is not the nonce.
      {"cnonce avant nonce", u"Digest username=\"u\",cnonce=\"c1\",nonce=\"n1\",nc=00000002,response=\"rep\"",
       {u"u", u"", u"", u"", u"", u"n1", u"00000002", u"c1", u"", u"rep"}},
      // A bare value with nothing after it has no end.
      {"valeur nue finale", u"Digest username=\"u\", response=\"rep\", algorithm=SHA-256",
       {u"u", u"", u"", u"", u"", u"", u"", u"", u"", u"rep"}},
      {"guillemet non ferme", u"Digest username=\"u, nonce=\"n1",
       {u"u, nonce=", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
      {"vide", u"", {}},
  };
  for (const Cas& c : cas) {
    const TypeChampsDigest lu = TypeChampsDigest::Lire(c.valeur);
    EXPECT_EQ(lu.Username, c.attendu.Username) << c.nom;
    EXPECT_EQ(lu.Realm, c.attendu.Realm) << c.nom;
    EXPECT_EQ(lu.Qop, c.attendu.Qop) << c.nom;
    EXPECT_EQ(lu.Algorithm, c.attendu.Algorithm) << c.nom;
    EXPECT_EQ(lu.Uri, c.attendu.Uri) << c.nom;
    EXPECT_EQ(lu.Nonce, c.attendu.Nonce) << c.nom;
    EXPECT_EQ(lu.Nc, c.attendu.Nc) << c.nom;
    EXPECT_EQ(lu.CNonce, c.attendu.CNonce) << c.nom;
    EXPECT_EQ(lu.Opaque, c.attendu.Opaque) << c.nom;
    EXPECT_EQ(lu.Response, c.attendu.Response) << c.nom;
  }
}

TEST(AuthentificationDigest, NettoyageDeLaValeur) {
  EXPECT_EQ(NettoyerValeurAutorisation(u"  \"Digest a=\"b\"\"  "), u"Digest a=\"b\"");
  EXPECT_EQ(NettoyerValeurAutorisation(u" Digest a=b "), u"Digest a=b");
  EXPECT_EQ(NettoyerValeurAutorisation(u"\""), u"\"");
}

TEST(AuthentificationDigest, TexteDuChallenge) {
  Essai e;
  const std::string texte = VersUtf8(e.Auth.NouveauChallenge(false));
  EXPECT_TRUE(std::regex_match(texte, std::regex("Digest realm=\"Web Services Viramel\", qop=\"auth\", "
                                                 "nonce=\"[0-9a-f]{32}\", opaque=\"[0-9a-f]{32}\", algorithm=\"MD5\"")))
      << texte;
  const std::string perime = VersUtf8(e.Auth.NouveauChallenge(true));
  EXPECT_TRUE(perime.ends_with("algorithm=\"MD5\", stale=\"true\"")) << perime;
  ASSERT_EQ(e.Auth.TableDemandeAuthentification().Nombre(), 2u);
  const TypeDemandeAuthentification& d = e.Auth.TableDemandeAuthentification().Demande(0);
  EXPECT_EQ(d.NonceCount, 1u);
  EXPECT_EQ(d.EtatConnexion, TypeEtatIdentification::IdentDemandeFaite);
  EXPECT_EQ(d.Heure, e.Horloge);
}

TEST(AuthentificationDigest, JetonsTousDifferents) {
  std::set<Chaine> jetons;
  for (int i = 0; i < 200; ++i) jetons.insert(TirerJetonHexa());
  EXPECT_EQ(jetons.size(), 200u);
}

// Counts 1, 2, 3 in order; a repeated count is refused.
TEST(AuthentificationDigest, CompteurDeNonce) {
  Essai e;
  Chaine nonce, opaque;
  e.Challenge(nonce, opaque);
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000001", u"secret")), VerdictAccepte);
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000001", u"secret")), VerdictCompteurFaux);
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000003", u"secret")), VerdictCompteurFaux);
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000002", u"secret")), VerdictAccepte);
  // After the first use the opaque is no longer compared.
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, u"autre", u"00000003", u"secret")), VerdictAccepte);
  // The nonce is found whatever its case.
  EXPECT_EQ(e.Verifier(e.Autorisation(UpperCase(nonce), opaque, u"00000004", u"secret")), VerdictAccepte);
  const TypeDemandeAuthentification& d = e.Auth.TableDemandeAuthentification().Demande(0);
  EXPECT_EQ(d.NonceCount, 5u);
  EXPECT_EQ(d.EtatConnexion, TypeEtatIdentification::IdentDemandeResolu);
}

TEST(AuthentificationDigest, Verdicts) {
  struct Cas {
    const char* nom;
    TypeVerdictAuthentification attendu;
    Chaine (*autorisation)(Essai&, const Chaine& nonce, const Chaine& opaque);
  };
  const Cas cas[] = {
      {"accepte", VerdictAccepte,
       [](Essai& e, const Chaine& n, const Chaine& o) { return e.Autorisation(n, o, u"00000001", u"secret"); }},
      {"sans algorithme", VerdictAccepte,
       [](Essai& e, const Chaine& n, const Chaine& o) {
         Chaine a = e.Autorisation(n, o, u"00000001", u"secret");
         return a.replace(a.find(u"algorithm=\"MD5\", "), 17, u"");
       }},
      {"entre guillemets", VerdictAccepte,
       [](Essai& e, const Chaine& n, const Chaine& o) {
         return u"  \"" + e.Autorisation(n, o, u"00000001", u"secret") + u"\" ";
       }},
      {"compteur en minuscules", VerdictAccepte,
       [](Essai& e, const Chaine& n, const Chaine& o) { return e.Autorisation(n, o, u"0000000a", u"secret"); }},
      {"identifiant inconnu", VerdictIdentifiantInconnu,
       [](Essai& e, const Chaine& n, const Chaine& o) {
         return e.Autorisation(n, o, u"00000001", u"secret", u"intrus");
       }},
      {"algorithme SHA-256", VerdictAlgorithmeInconnu,
       [](Essai& e, const Chaine& n, const Chaine& o) {
         Chaine a = e.Autorisation(n, o, u"00000001", u"secret");
         return a.replace(a.find(u"\"MD5\""), 5, u"\"SHA-256\"");
       }},
      {"mauvais mot de passe", VerdictReponseFausse,
       [](Essai& e, const Chaine& n, const Chaine& o) { return e.Autorisation(n, o, u"00000001", u"faux"); }},
      {"nonce inconnu, reponse juste", VerdictChallengePerime,
       [](Essai& e, const Chaine&, const Chaine& o) {
         return e.Autorisation(u"0123456789abcdef0123456789abcdef", o, u"00000001", u"secret");
       }},
      {"nonce inconnu, reponse fausse", VerdictChallengeInconnu,
       [](Essai& e, const Chaine&, const Chaine& o) {
         return e.Autorisation(u"0123456789abcdef0123456789abcdef", o, u"00000001", u"faux");
       }},
      {"opaque different", VerdictOpaqueDifferent,
       [](Essai& e, const Chaine& n, const Chaine&) { return e.Autorisation(n, u"autre", u"00000001", u"secret"); }},
      {"pas Digest", VerdictChallengeInconnu, [](Essai&, const Chaine&, const Chaine&) { return Chaine(u"Basic eA=="); }},
  };
  for (const Cas& c : cas) {
    Essai e;
    Chaine nonce, opaque;
    e.Challenge(nonce, opaque);
    Chaine autorisation = c.autorisation(e, nonce, opaque);
    // The counted case answers with the count the table expects.
    if (std::string(c.nom) == "compteur en minuscules") {
      for (int i = 1; i < 10; ++i)
        ASSERT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"0000000" + IntToStr(i), u"secret")), VerdictAccepte);
    }
    EXPECT_EQ(e.Verifier(autorisation), c.attendu) << c.nom;
  }
}

// An unanswered challenge lives 30 seconds; a correct answer after that is
// stale, not refused.
TEST(AuthentificationDigest, ChallengeNonReponduPurge) {
  Essai e;
  Chaine nonce, opaque;
  e.Challenge(nonce, opaque);
  e.Horloge += 30 * cSeconde - 1e-9;
  e.Auth.TableDemandeAuthentification().Purger(e.Horloge);
  EXPECT_EQ(e.Auth.TableDemandeAuthentification().Nombre(), 1u);
  e.Horloge += 2 * cSeconde;
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000001", u"secret")), VerdictChallengePerime);
  EXPECT_EQ(e.Auth.TableDemandeAuthentification().Nombre(), 0u);
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000001", u"faux")), VerdictChallengeInconnu);
}

// Answered, it lives 10 minutes from its first correct answer.
TEST(AuthentificationDigest, ChallengeResoluDixMinutes) {
  Essai e;
  Chaine nonce, opaque;
  e.Challenge(nonce, opaque);
  e.Horloge += 20 * cSeconde;
  ASSERT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000001", u"secret")), VerdictAccepte);
  e.Horloge += 599 * cSeconde;
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000002", u"secret")), VerdictAccepte);
  e.Horloge += 2 * cSeconde;
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000003", u"secret")), VerdictChallengePerime);
}

TEST(AuthentificationDigest, MilleUtilisations) {
  Essai e;
  Chaine nonce, opaque;
  e.Challenge(nonce, opaque);
  char nc[9];
  for (int i = 1; i <= 1000; ++i) {
    std::snprintf(nc, sizeof nc, "%08x", i);
    ASSERT_EQ(e.Verifier(e.Autorisation(nonce, opaque, DepuisUtf8(nc), u"secret")), VerdictAccepte) << i;
  }
  std::snprintf(nc, sizeof nc, "%08x", 1001);
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, DepuisUtf8(nc), u"secret")), VerdictChallengePerime);
}

// The table holds 50 pending challenges: each new one first removes the
// oldest unanswered one; answered ones go last.
TEST(AuthentificationDigest, SoixanteChallenges) {
  Essai e;
  std::vector<Chaine> nonces, opaques;
  for (int i = 0; i < 60; ++i) {
    Chaine n, o;
    e.Challenge(n, o);
    nonces.push_back(n);
    opaques.push_back(o);
    e.Horloge += 0.1 * cSeconde;
  }
  TXiDemandeAuthentification& table = e.Auth.TableDemandeAuthentification();
  EXPECT_EQ(table.Nombre(), 50u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(table.Chercher(nonces[i]), nullptr) << i;
  for (int i = 10; i < 60; ++i) EXPECT_NE(table.Chercher(nonces[i]), nullptr) << i;
  // The newest challenge is answered; a check removes nothing more.
  ASSERT_EQ(e.Verifier(e.Autorisation(nonces[59], opaques[59], u"00000001", u"secret")), VerdictAccepte);
  ASSERT_EQ(e.Verifier(e.Autorisation(nonces[20], opaques[20], u"00000001", u"secret")), VerdictAccepte);
  EXPECT_EQ(table.Nombre(), 50u);
  EXPECT_NE(table.Chercher(nonces[10]), nullptr);
  Chaine n, o;
  e.Challenge(n, o);
  e.Challenge(n, o);
  EXPECT_EQ(table.Nombre(), 50u);
  EXPECT_EQ(table.Chercher(nonces[11]), nullptr);
  EXPECT_NE(table.Chercher(nonces[12]), nullptr);
  EXPECT_NE(table.Chercher(nonces[20]), nullptr);
}

// Clients that each answer one challenge fill the table with answered ones
// within the 10 minutes they live: the next client's challenge still holds
// until its answer (the oldest answered one goes), for every next client.
TEST(AuthentificationDigest, TablePleineDeChallengesResolus) {
  Essai e;
  std::vector<Chaine> nonces;
  for (int i = 0; i < 120; ++i) {
    Chaine nonce, opaque;
    e.Challenge(nonce, opaque);
    nonces.push_back(nonce);
    e.Horloge += 1 * cSeconde;
    ASSERT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000001", u"secret")), VerdictAccepte) << i;
    ASSERT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000002", u"secret")), VerdictAccepte) << i;
  }
  TXiDemandeAuthentification& table = e.Auth.TableDemandeAuthentification();
  EXPECT_EQ(table.Nombre(), 50u);
  EXPECT_EQ(table.Chercher(nonces[69]), nullptr);
  EXPECT_NE(table.Chercher(nonces[70]), nullptr);
}

// Without a clock of its own, the program's clock decides.
TEST(AuthentificationDigest, HorlogeDuProgramme) {
  TAuthentificationDigest auth(u"a", u"r", u"/");
  FixerHorloge(46000.25);
  auth.NouveauChallenge(false);
  EXPECT_EQ(auth.TableDemandeAuthentification().Demande(0).Heure, 46000.25);
  FixerHorloge(46000.25 + 31 * cSeconde);
  auth.TableDemandeAuthentification().Purger(Now());
  EXPECT_EQ(auth.TableDemandeAuthentification().Nombre(), 0u);
  LibererHorloge();
}

// A password kept upper-cased: with case ignored, an answer for any form of
// it that differs only in the case of letters (accented ones included) is
// right, on a pending challenge and on a stale one; another password, or one
// letter more or less, is not. Without it, only the form kept is right.
TEST(AuthentificationDigest, CasseIgnoree) {
  const struct {
    const char16_t* Tape;
    bool CasseIgnoree;
    TypeVerdictAuthentification Verdict;
  } cas[] = {
      {u"ÉLÈVE2024", false, VerdictAccepte},       {u"Élève2024", false, VerdictReponseFausse},
      {u"ÉLÈVE2024", true, VerdictAccepte},        {u"Élève2024", true, VerdictAccepte},
      {u"élève2024", true, VerdictAccepte},        {u"eLeVe2024", true, VerdictReponseFausse},
      {u"Élève2025", true, VerdictReponseFausse},  {u"Élève202", true, VerdictReponseFausse},
      {u"Élève20244", true, VerdictReponseFausse},
  };
  for (const auto& c : cas) {
    Essai e;
    e.Auth.SetCasseIgnoree(c.CasseIgnoree);
    EXPECT_EQ(e.Auth.CasseIgnoree(), c.CasseIgnoree);
    Chaine nonce, opaque;
    e.Challenge(nonce, opaque);
    EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000001", c.Tape), u"ÉLÈVE2024"), c.Verdict)
        << VersUtf8(c.Tape) << c.CasseIgnoree;
    // The same answer on a nonce no longer pending.
    const TypeVerdictAuthentification perime =
        c.Verdict == VerdictAccepte ? VerdictChallengePerime : VerdictChallengeInconnu;
    EXPECT_EQ(e.Verifier(e.Autorisation(u"0123456789abcdef0123456789abcdef", opaque, u"00000001", c.Tape),
                         u"ÉLÈVE2024"),
              perime)
        << VersUtf8(c.Tape) << c.CasseIgnoree;
  }
}

// A password with more letters than the forms tried is taken only as given.
TEST(AuthentificationDigest, CasseIgnoreeAuDelaDesLettresEssayees) {
  Essai e;
  e.Auth.SetCasseIgnoree(true);
  const Chaine garde = u"ABCDEFGHIJKLM";
  ASSERT_GT(garde.size(), TAuthentificationDigest::cMaxLettresSansCasse);
  Chaine nonce, opaque;
  e.Challenge(nonce, opaque);
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000001", u"abcdefghijklm"), garde), VerdictReponseFausse);
  EXPECT_EQ(e.Verifier(e.Autorisation(nonce, opaque, u"00000001", garde), garde), VerdictAccepte);
}

}  // namespace AuthentificationDigestTest
