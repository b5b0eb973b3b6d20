// The teachers' service: his credentials and web account, on a small school
// base with the real credentials and contact services. The workspace login
// takes the CAS identity away and is refused without workspace credential;
// the CAS identity is made once, then renamed; malformed hexadecimal texts
// are refused before anything changes (the grade-book password too); random
// passwords are drawn per teacher and bounded by the field; the failed-login
// counters and their ageing; the last connection in the web parameters; the
// whole credentials; the initial credentials; and no login or password text
// in a message, a partial result or an event journal.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ProfesseursCoordonneesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/SecretsHexaEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Professeur.h"

namespace ServicesProfesseurAuthentifiantsTest {

using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

constexpr char16_t kModificationImpossible[] = u"Modification impossible";
constexpr char16_t kHexaIncorrect[] = u"Valeur héxadécimale incorrecte";

using SecretsHexaEssai::LoginHexa;
using SecretsHexaEssai::MotDePasseHexa;

Chaine Minuscules(Chaine ATexte) {
  for (char16_t& c : ATexte)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return ATexte;
}

class ProfesseurAuthentifiants : public TProfesseursCoordonneesEssai {
 protected:
  void SetUp() override {
    TProfesseursCoordonneesEssai::SetUp();
    FixerHorloge(EncodeDate(2026, 12, 29) + EncodeTime(10, 11, 12, 0));
  }
  void TearDown() override {
    LibererHorloge();
    TProfesseursCoordonneesEssai::TearDown();
  }

  // A credential of the genre given to the teacher's field of that genre.
  uint32_t Donner(uint32_t AProfesseur, TypeGenreAuthentifiant AGenre, const Chaine& ALogin) {
    const uint32_t numero = NouvelAuthentifiant(AGenre, ALogin);
    LignesEssai::Changer(Professeurs(), AProfesseur, [&](TypeProfesseur& P) {
      if (AGenre == GAut_CAS) P.NumeroAuthentifiantCAS = numero;
      if (AGenre == GAut_ENT) P.NumeroAuthentifiantENT = numero;
      if (AGenre == GAut_Tessarin) P.NumeroAuthentifiantTessarin = numero;
      if (AGenre == GAut_Tarvik) P.NumeroAuthentifiant = numero;
    });
    return numero;
  }
  void Tentatives(uint32_t AProfesseur, const TypeTableauTentativeConnexionCompte& ATentatives) {
    LignesEssai::Changer(Professeurs(), AProfesseur,
                         [&](TypeProfesseur& P) { P.TentativeConnexionCompteAvecEchec = ATentatives; });
  }
};

// ---- Workspace and CAS logins

TEST_F(ProfesseurAuthentifiants, LoginENTRetireLIdentiteCAS) {
  const uint32_t professeur = Creer(u"DUPONT");
  const uint32_t cas = Donner(professeur, GAut_CAS, u"dupont.cas");
  const uint32_t ent = Professeur(professeur).NumeroAuthentifiantENT;
  Service->ModifierLoginENT(professeur, u"  jean.dupont ");
  EXPECT_EQ(Authentifiant(ent).Login.GetLogin(), u"JEAN.DUPONT");
  EXPECT_FALSE(Authentifiants().ArticleExiste(cas));
  EXPECT_EQ(Professeur(professeur).NumeroAuthentifiantCAS, 0u);
}

TEST_F(ProfesseurAuthentifiants, SansAuthentifiantENTModificationImpossibleSansChangement) {
  const uint32_t professeur = Creer(u"SANSENT");
  Donner(professeur, GAut_CAS, u"sansent.cas");
  Retirer(professeur, &TypeProfesseur::NumeroAuthentifiantENT);
  const std::string avant = B.EtatComplet();
  TypeAuthentifiant modele = Authentifiant(Professeur(professeur).NumeroAuthentifiant);
  for (const auto& appel :
       std::vector<std::function<void()>>{[&] { Service->ModifierLoginENT(professeur, u"nouveau"); },
                                          [&] { Service->ModifierLoginENTSelonMode(professeur, MCL_Nom); },
                                          [&] { Service->ModifierAuthentifiantENT(professeur, modele, true); }}) {
    EXPECT_EQ(MessageDe(appel), kModificationImpossible);
    EXPECT_EQ(B.EtatComplet(), avant);
  }
}

TEST_F(ProfesseurAuthentifiants, LoginCASCreeUneFoisPuisRenomme) {
  const uint32_t professeur = Creer(u"MARTIN");
  ASSERT_EQ(Professeur(professeur).NumeroAuthentifiantCAS, 0u);
  const int32_t lignes = Authentifiants().NbArticles();
  Service->ModifierLoginCAS(professeur, LoginHexa(u"martin.cas"));
  const uint32_t cas = Professeur(professeur).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Authentifiants().ArticleExiste(cas));
  EXPECT_EQ(Authentifiants().NbArticles(), lignes + 1);
  EXPECT_EQ(Authentifiant(cas).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(Authentifiant(cas).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(Authentifiant(cas).Login.GetLogin(), u"MARTIN.CAS");

  const TypeAuthentifiant avant = Authentifiant(cas);
  Service->ModifierLoginCAS(professeur, LoginHexa(u"martin.autre"));
  EXPECT_EQ(Professeur(professeur).NumeroAuthentifiantCAS, cas);
  EXPECT_EQ(Authentifiants().NbArticles(), lignes + 1);
  const TypeAuthentifiant apres = Authentifiant(cas);
  EXPECT_EQ(apres.Login.GetLogin(), u"MARTIN.AUTRE");
  EXPECT_EQ(apres.MotDePasse.GetMotDePasse(), avant.MotDePasse.GetMotDePasse());
  EXPECT_EQ(apres.GenreAuthentifiant, GAut_CAS);
}

TEST_F(ProfesseurAuthentifiants, LoginCASDuProfesseurParDefautRefuse) {
  const uint32_t defaut = CreerParDefaut();
  const std::string avant = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierLoginCAS(defaut, LoginHexa(u"defaut.cas")); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(B.EtatComplet(), avant);
}

// ---- Hexadecimal texts

TEST_F(ProfesseurAuthentifiants, TexteHexadecimalMalFormeRefuseSansChangement) {
  const uint32_t professeur = Creer(u"HEXA");
  Donner(professeur, GAut_CAS, u"hexa.cas");
  const Chaine login = LoginHexa(u"hexa.nouveau");
  const Chaine motDePasse = MotDePasseHexa(u"secret");
  struct Cas {
    const char* Nom;
    std::function<void(const Chaine&)> Appel;
    Chaine Correct;
  };
  const std::vector<Cas> methodes = {
      {"ModifierLoginInternet", [&](const Chaine& T) { Service->ModifierLoginInternet(professeur, T); }, login},
      {"ModifierLoginCAS", [&](const Chaine& T) { Service->ModifierLoginCAS(professeur, T); }, login},
      {"ModifierMotDePasseInternet", [&](const Chaine& T) { Service->ModifierMotDePasseInternet(professeur, T, true); },
       motDePasse},
      {"ModifierMotDePasseTessarin", [&](const Chaine& T) { Service->ModifierMotDePasseTessarin(professeur, T, true); },
       motDePasse},
  };
  const std::string avant = B.EtatComplet();
  for (const Cas& c : methodes) {
    for (const Chaine& texte : {Minuscules(c.Correct), c.Correct.substr(1), c.Correct + u"0",
                                u"Z" + c.Correct.substr(1), Chaine(u"secret")}) {
      EXPECT_EQ(MessageDe([&] { c.Appel(texte); }), kHexaIncorrect) << c.Nom << " " << VersUtf8(texte);
      EXPECT_EQ(B.EtatComplet(), avant) << c.Nom;
    }
  }
}

TEST_F(ProfesseurAuthentifiants, MotDePasseTessarinVerifiePuisTransmis) {
  const uint32_t professeur = Creer(u"CARNET");
  const uint32_t carnet = Professeur(professeur).NumeroAuthentifiantTessarin;
  Service->ModifierMotDePasseTessarin(professeur, MotDePasseHexa(u"carnet1"), true);
  EXPECT_EQ(Authentifiant(carnet).MotDePasse.GetMotDePasse(), u"CARNET1");
  EXPECT_TRUE(Authentifiant(carnet).MasquerMDP);

  Retirer(professeur, &TypeProfesseur::NumeroAuthentifiantTessarin);
  EXPECT_EQ(MessageDe([&] { Service->ModifierMotDePasseTessarin(professeur, MotDePasseHexa(u"x"), false); }),
            kModificationImpossible);
}

// What reaches the credentials service: the checked value, as its
// hexadecimal text, and nothing at all for a malformed one, even for a
// teacher who has no grade-book credential.
TEST_F(ProfesseurAuthentifiants, MotDePasseTessarinNeTransmetQueLaValeurVerifiee) {
  const uint32_t professeur = Creer(u"TRANSMIS");
  const uint32_t sans = Creer(u"TRANSMISSANS");
  Retirer(sans, &TypeProfesseur::NumeroAuthentifiantTessarin);
  const uint32_t carnet = Professeur(professeur).NumeroAuthentifiantTessarin;
  TDoublesServices doubles(B.Liste());
  doubles.Simuler(DescriptionServiceAuthentifiant);
  const Chaine correct = MotDePasseHexa(u"carnet2");
  for (const uint32_t numero : {professeur, sans}) {
    for (const Chaine& texte : {Minuscules(correct), correct.substr(2), Chaine(u"carnet2")}) {
      EXPECT_EQ(MessageDe([&] { Service->ModifierMotDePasseTessarin(numero, texte, true); }), kHexaIncorrect);
      EXPECT_EQ(doubles.NombreAppels(), 0);
    }
  }
  Service->ModifierMotDePasseTessarin(professeur, correct, true);
  const std::string n = std::to_string(carnet);
  EXPECT_EQ(doubles.Journal(),
            (std::vector<std::string>{
                "IServiceAuthentifiant.ModifierMotDePasseEnHexa(" + n + ",\"********\")",
                "IServiceAuthentifiant.ModifierMasquerMotDePasse(" + n + ",1)"}));
}

TEST_F(ProfesseurAuthentifiants, LoginEtMotDePassePropres) {
  const uint32_t professeur = Creer(u"PROPRE");
  const uint32_t propre = Professeur(professeur).NumeroAuthentifiant;
  Service->ModifierLoginInternet(professeur, LoginHexa(u"propre.nouveau"));
  Service->ModifierMotDePasseInternet(professeur, MotDePasseHexa(u"mot1"), true);
  EXPECT_EQ(Authentifiant(propre).Login.GetLogin(), u"PROPRE.NOUVEAU");
  EXPECT_EQ(Authentifiant(propre).MotDePasse.GetMotDePasse(), u"MOT1");
  EXPECT_TRUE(Authentifiant(propre).MasquerMDP);

  Retirer(professeur, &TypeProfesseur::NumeroAuthentifiant);
  const std::string avant = B.EtatComplet();
  for (const auto& appel : std::vector<std::function<void()>>{
           [&] { Service->ModifierLoginInternet(professeur, LoginHexa(u"x")); },
           [&] { Service->ModifierLoginInternetSelonMode(professeur, MCL_Nom); },
           [&] { Service->ModifierMotDePasseInternet(professeur, MotDePasseHexa(u"x"), false); },
           [&] { Service->ModifierAleatoirementMotDePasseInternet(professeur, false, 6); }}) {
    EXPECT_EQ(MessageDe(appel), kModificationImpossible);
    EXPECT_EQ(B.EtatComplet(), avant);
  }
}

// ---- Random passwords

TEST_F(ProfesseurAuthentifiants, MotsDePasseAleatoiresDifferentsParProfesseur) {
  std::vector<uint32_t> professeurs;
  for (const Chaine& nom : {u"ALEA1", u"ALEA2", u"ALEA3", u"ALEA4"}) professeurs.push_back(Creer(nom));
  const IPtr<IResultat> propres =
      Service->ModifierAleatoirementMotDePasseInternetTableau(professeurs, true, 8, OOT_AnnulerSiErreur);
  EXPECT_EQ(propres, nullptr);
  const IPtr<IResultat> carnets =
      Service->AffecterMotDePasseTessarinAleatoireTableau(professeurs, 7, OOT_AnnulerSiErreur);
  EXPECT_EQ(carnets, nullptr);
  std::set<Chaine> motsPropres;
  std::set<Chaine> motsCarnets;
  for (const uint32_t professeur : professeurs) {
    const TypeAuthentifiant propre = Authentifiant(Professeur(professeur).NumeroAuthentifiant);
    const TypeAuthentifiant carnet = Authentifiant(Professeur(professeur).NumeroAuthentifiantTessarin);
    EXPECT_EQ(propre.MotDePasse.GetMotDePasse().size(), 8u);
    EXPECT_TRUE(propre.MasquerMDP);
    EXPECT_EQ(carnet.MotDePasse.GetMotDePasse().size(), 7u);
    EXPECT_FALSE(carnet.MasquerMDP);
    motsPropres.insert(propre.MotDePasse.GetMotDePasse());
    motsCarnets.insert(carnet.MotDePasse.GetMotDePasse());
  }
  EXPECT_EQ(motsPropres.size(), professeurs.size());
  EXPECT_EQ(motsCarnets.size(), professeurs.size());
}

TEST_F(ProfesseurAuthentifiants, TailleDeMotDePasseBorneeParLeChamp) {
  const uint32_t professeur = Creer(u"BORNE");
  // A size no password field holds, as a remote caller may send it: the
  // draw is bounded by the field's 12 characters instead of allocating.
  Service->ModifierAleatoirementMotDePasseInternet(professeur, false, 0x7FFFFFFFu);
  EXPECT_EQ(Authentifiant(Professeur(professeur).NumeroAuthentifiant).MotDePasse.GetMotDePasse().size(), 12u);
  Service->AffecterMotDePasseTessarinAleatoireTableau({professeur}, 0xFFFFFFFFu, OOT_AnnulerSiErreur);
  EXPECT_EQ(Authentifiant(Professeur(professeur).NumeroAuthentifiantTessarin).MotDePasse.GetMotDePasse().size(), 12u);
}

TEST_F(ProfesseurAuthentifiants, InitialiserMotDePasseTessarinRelevelEchecSansLever) {
  const uint32_t a = Creer(u"INITA");
  const uint32_t sans = Creer(u"INITSANS");
  const uint32_t b = Creer(u"INITB");
  Service->ModifierMotDePasseTessarin(a, MotDePasseHexa(u"avant"), false);
  Retirer(sans, &TypeProfesseur::NumeroAuthentifiantTessarin);
  IPtr<IResultat> resultat;
  ASSERT_NO_THROW(resultat = Service->InitialiserMotDePasseTessarinTableau(std::vector<uint32_t>{a, sans, b}));
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{sans});
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Authentifiant(Professeur(a).NumeroAuthentifiantTessarin).MotDePasse.GetMotDePasse(), u"");
  EXPECT_EQ(Authentifiant(Professeur(b).NumeroAuthentifiantTessarin).MotDePasse.GetMotDePasse(), u"");
}

// ---- Failed logins

TEST_F(ProfesseurAuthentifiants, DeuxEchecsLeMemeJourPuisMotDePasseChange) {
  const uint32_t professeur = Creer(u"ECHEC");
  Tentatives(professeur, {1, 2, 3, 0, 0, 0, 0, 0, 0, 4, 10});
  Service->ModifierDateDerniereTentativeConnexionCompteAvecEchec(professeur, Now());
  Service->ModifierDateDerniereTentativeConnexionCompteAvecEchec(professeur, Now() - 0.25);
  TypeProfesseur apres = Professeur(professeur);
  EXPECT_EQ(apres.TentativeConnexionCompteAvecEchec,
            (TypeTableauTentativeConnexionCompte{3, 2, 3, 0, 0, 0, 0, 0, 0, 4, 12}));
  EXPECT_EQ(apres.DateDerniereTentativeAuthentification, Now() - 0.25);

  Service->ModifierDateDerniereModificationMotDePasseInternet(professeur, Now());
  apres = Professeur(professeur);
  EXPECT_EQ(apres.TentativeConnexionCompteAvecEchec,
            (TypeTableauTentativeConnexionCompte{3, 2, 3, 0, 0, 0, 0, 0, 0, 4, 0}));
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiant).DateModifMDP, Now());
}

TEST_F(ProfesseurAuthentifiants, VieillissementDesCompteursParJour) {
  const TypeTableauTentativeConnexionCompte depart{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 55};
  struct Cas {
    double Ecart;
    TypeTableauTentativeConnexionCompte Attendu;
  };
  const Cas cas[] = {
      {1.5, {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 56}},    {-3.0, {1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 56}},
      {9.0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 56}},    {10.0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 56}},
      {4000.0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 56}},
  };
  for (const Cas& c : cas) {
    const uint32_t professeur = Creer(u"AGE" + IntToStr(static_cast<int32_t>(c.Ecart * 10)));
    Tentatives(professeur, depart);
    Service->ModifierDateDerniereTentativeConnexionCompteAvecEchec(professeur, Now() - c.Ecart);
    EXPECT_EQ(Professeur(professeur).TentativeConnexionCompteAvecEchec, c.Attendu) << c.Ecart;
  }
}

TEST_F(ProfesseurAuthentifiants, CompteurPleinNeRepartPasAZero) {
  const uint32_t professeur = Creer(u"PLEIN");
  Tentatives(professeur, {65535, 0, 0, 0, 0, 0, 0, 0, 0, 0, 65535});
  Service->ModifierDateDerniereTentativeConnexionCompteAvecEchec(professeur, Now());
  EXPECT_EQ(Professeur(professeur).TentativeConnexionCompteAvecEchec,
            (TypeTableauTentativeConnexionCompte{65535, 0, 0, 0, 0, 0, 0, 0, 0, 0, 65535}));
}

TEST_F(ProfesseurAuthentifiants, AuthentifiantEntierEtCompteurs) {
  const uint32_t professeur = Creer(u"ENTIER");
  Tentatives(professeur, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5});
  TypeAuthentifiant modele = Authentifiant(Professeur(professeur).NumeroAuthentifiant);
  modele.MotDePasse.SetMotDePasse(u"entier");
  Service->ModifierAuthentifiant(professeur, modele, false);
  EXPECT_EQ(Professeur(professeur).TentativeConnexionCompteAvecEchec[10], 5);
  EXPECT_EQ(Authentifiant(Professeur(professeur).NumeroAuthentifiant).MotDePasse.GetMotDePasse(), u"ENTIER");
  Service->ModifierAuthentifiant(professeur, modele, true);
  EXPECT_EQ(Professeur(professeur).TentativeConnexionCompteAvecEchec,
            (TypeTableauTentativeConnexionCompte{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  Retirer(professeur, &TypeProfesseur::NumeroAuthentifiant);
  EXPECT_EQ(MessageDe([&] { Service->ModifierAuthentifiant(professeur, modele, true); }), kModificationImpossible);
  EXPECT_THROW(Service->ModifierAuthentifiantTessarin(45454, modele, true), EExceptionArticleInexistant);
}

TEST_F(ProfesseurAuthentifiants, AuthentifiantsENTEtCAS) {
  const uint32_t professeur = Creer(u"GENRES");
  TypeAuthentifiant cas;
  Authentifiants().InitialiserArticle(cas);
  cas.GenreAuthentifiant = GAut_CAS;
  cas.GenreConnexion = GConnex_PersonnelProfs;
  cas.Login.SetLogin(u"genres.cas");
  Service->ModifierAuthentifiantCAS(professeur, cas, false);
  const uint32_t numeroCas = Professeur(professeur).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Authentifiants().ArticleExiste(numeroCas));
  cas.Login.SetLogin(u"genres.cas2");
  Service->ModifierAuthentifiantCAS(professeur, cas, false);
  EXPECT_EQ(Professeur(professeur).NumeroAuthentifiantCAS, numeroCas);
  EXPECT_EQ(Authentifiant(numeroCas).Login.GetLogin(), u"GENRES.CAS2");

  TypeAuthentifiant ent = Authentifiant(Professeur(professeur).NumeroAuthentifiantENT);
  ent.Login.SetLogin(u"genres.ent2");
  Service->ModifierAuthentifiantENT(professeur, ent, false);
  EXPECT_EQ(Authentifiant(Professeur(professeur).NumeroAuthentifiantENT).Login.GetLogin(), u"GENRES.ENT2");
  EXPECT_FALSE(Authentifiants().ArticleExiste(numeroCas));
  EXPECT_EQ(Professeur(professeur).NumeroAuthentifiantCAS, 0u);
}

// ---- Last connection

TEST_F(ProfesseurAuthentifiants, DerniereConnexionDansLesParametresInternet) {
  const uint32_t professeur = Creer(u"CONNEXION");
  struct Cas {
    Chaine Avant;
    TDateTime Date;
    Chaine Apres;
  };
  const TDateTime jour = EncodeDate(2026, 12, 28);
  const Cas cas[] = {
      {u"", jour + EncodeTime(8, 5, 9, 0), u"28/12/2026 08:05:09"},
      {u"", jour, u"28/12/2026         "},
      {u"01/01/2020 00:00:00{client}", jour + EncodeTime(23, 59, 58, 0), u"28/12/2026 23:59:58{client}"},
      {u"court", jour + EncodeTime(1, 2, 3, 0), u"28/12/2026 01:02:03"},
      {u"01/01/2020         X", jour, u"28/12/2026         X"},
  };
  for (const Cas& c : cas) {
    Service->ModifierParametresInternet(professeur, c.Avant);
    Service->ModifierDateDerniereConnexionInternet(professeur, c.Date);
    EXPECT_EQ(Professeur(professeur).ParametresInternet, c.Apres) << VersUtf8(c.Avant);
  }
  EXPECT_EQ(Professeur(professeur).ParametresInternet.size(), 20u);
}

// ---- Initial credentials

TEST_F(ProfesseurAuthentifiants, AuthentifiantInitialDeChaqueGenre) {
  const uint32_t professeur = Creer(u"INITIAL");
  LignesEssai::Changer(Professeurs(), professeur, [](TypeProfesseur& P) { P.Prenom = u"Anne"; });
  const TypeProfesseur avant = Professeur(professeur);
  Service->AffecterAuthentifiantInitialDeGenre(professeur, GAut_Tarvik);
  const TypeProfesseur apres = Professeur(professeur);
  ASSERT_NE(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  // The one it held is left to the credentials service, which calls this
  // before it deletes it.
  EXPECT_TRUE(Authentifiants().ArticleExiste(avant.NumeroAuthentifiant));
  const TypeAuthentifiant propre = Authentifiant(apres.NumeroAuthentifiant);
  EXPECT_EQ(propre.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(propre.GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(propre.MotDePasse.GetMotDePasse().size(), 6u);
  EXPECT_FALSE(propre.Login.GetLogin().empty());

  for (const TypeGenreAuthentifiant genre : {GAut_ENT, GAut_Tessarin}) {
    Service->AffecterAuthentifiantInitialDeGenre(professeur, genre);
    const TypeProfesseur p = Professeur(professeur);
    const uint32_t numero = genre == GAut_ENT ? p.NumeroAuthentifiantENT : p.NumeroAuthentifiantTessarin;
    EXPECT_EQ(Authentifiant(numero).GenreAuthentifiant, genre);
    EXPECT_EQ(Authentifiant(numero).MotDePasse.GetMotDePasse(), u"");
  }

  Donner(professeur, GAut_CAS, u"initial.cas");
  const int32_t lignes = Authentifiants().NbArticles();
  Service->AffecterAuthentifiantInitialDeGenre(professeur, GAut_CAS);
  EXPECT_EQ(Professeur(professeur).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Authentifiants().NbArticles(), lignes);
}

TEST_F(ProfesseurAuthentifiants, LaSuppressionDUnAuthentifiantReequipeLeProfesseur) {
  const uint32_t professeur = Creer(u"REEQUIPE");
  const uint32_t ent = Professeur(professeur).NumeroAuthentifiantENT;
  ServicesInvocables::Service<IServiceAuthentifiant>(B.Liste())->Supprimer(ent);
  const uint32_t nouveau = Professeur(professeur).NumeroAuthentifiantENT;
  EXPECT_FALSE(Authentifiants().ArticleExiste(ent));
  ASSERT_TRUE(Authentifiants().ArticleExiste(nouveau));
  EXPECT_EQ(Authentifiant(nouveau).GenreAuthentifiant, GAut_ENT);
}

// ---- Secrets

TEST_F(ProfesseurAuthentifiants, AucunIdentifiantNiMotDePasseDansMessagesResultatsEtJournaux) {
  TJournauxDomaineInscrits journaux;
  const uint32_t a = Creer(u"DISCRET");
  const uint32_t sans = Creer(u"DISCRETSANS");
  Retirer(sans, &TypeProfesseur::NumeroAuthentifiant);
  Retirer(sans, &TypeProfesseur::NumeroAuthentifiantENT);
  Retirer(sans, &TypeProfesseur::NumeroAuthentifiantTessarin);
  const Chaine login = LoginHexa(u"login.secret");
  const Chaine motDePasse = MotDePasseHexa(u"mdpsecret");
  const std::vector<uint32_t> deux{a, sans};

  std::vector<Chaine> textes;
  const auto noter = [&](const IPtr<IResultat>& AResultat) {
    if (AResultat == nullptr) return;
    textes.push_back(AResultat->GetMessage());
    for (const IPtr<IResultat>& r : AResultat->GetTousLesResultats()) textes.push_back(r->GetMessage());
  };
  for (const uint32_t professeur : deux) {
    textes.push_back(MessageDe([&] { Service->ModifierLoginInternet(professeur, login); }));
    textes.push_back(MessageDe([&] { Service->ModifierLoginCAS(professeur, login); }));
    textes.push_back(MessageDe([&] { Service->ModifierLoginENT(professeur, u"login.secret"); }));
    textes.push_back(MessageDe([&] { Service->ModifierMotDePasseInternet(professeur, motDePasse, false); }));
    textes.push_back(MessageDe([&] { Service->ModifierMotDePasseTessarin(professeur, motDePasse, false); }));
    textes.push_back(MessageDe([&] { Service->ModifierLoginInternet(professeur, u"login.secret"); }));
    textes.push_back(MessageDe([&] { Service->ModifierMotDePasseTessarin(professeur, u"mdpsecret", false); }));
  }
  for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    noter(Service->ModifierMotDePasseInternetTableau(deux, motDePasse, false, option));
    noter(Service->ModifierMotDePasseTessarinTableau(deux, motDePasse, option));
    noter(Service->ModifierMotDePasseTessarinTableau(deux, u"mdpsecret", option));
  }
  textes.push_back(
      MessageDe([&] { Service->ModifierMotDePasseTessarinTableau(deux, motDePasse, OOT_AnnulerSiErreur); }));
  noter(Service->InitialiserMotDePasseTessarinTableau(deux));

  ASSERT_FALSE(textes.empty());
  std::vector<std::string> lignes;
  for (const Chaine& texte : textes) lignes.push_back(VersUtf8(texte));
  for (const std::string& ligne : journaux.Lignes()) lignes.push_back(ligne);
  for (const std::string& ligne : lignes)
    for (const std::string& secret : {VersUtf8(login), VersUtf8(motDePasse), std::string("LOGIN.SECRET"),
                                      std::string("login.secret"), std::string("MDPSECRET"), std::string("mdpsecret")})
      EXPECT_EQ(ligne.find(secret), std::string::npos) << ligne;
  // The secrets did land where they belong.
  EXPECT_EQ(Authentifiant(Professeur(a).NumeroAuthentifiant).Login.GetLogin(), u"LOGIN.SECRET");
}

}  // namespace ServicesProfesseurAuthentifiantsTest
