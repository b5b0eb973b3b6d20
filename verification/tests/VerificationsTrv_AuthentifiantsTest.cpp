// The credentials of a generated school base, opened with the product's
// local services: shared credentials split between their holders, the
// checks of the credentials table and the own correctors of the persons'
// credential fields, each through the program's declarations under 13
// (golden report, CR LF), then 12 (nothing left).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/I_Resultat.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "shell/I_JournalEvenements.h"
#include "shell/OptionsLibrairies.h"
#include "storage/bases/CorrectionsApresLectureVlm.h"
#include "storage/common/TraitementsExternesBase.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "verification/DeclarationsVerification.h"
#include "verification/EnvironnementVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationsTrv_Authentifiants.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_AuthentifiantsTest {

namespace {

using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;
using BaseScolaireVerifieeEssai::Standard;
using BaseScolaireVerifieeEssai::TexteRapport;
using VerificateurTrv_Authentifiant::TypeIssueBoucleLogin;

// The report of a credential several persons share, before its split.
std::string TropReference(uint32_t AAuthentifiant) {
  return Standard(
      "Article est trop référencé !!! Il faut penser à mettre dans le modiferAuthentifiant des tables "
      "référencantes pour empêcher le multireferencement",
      "TXiAuthentifiant", AAuthentifiant);
}

// The event journals, recording every event written.
class TJournauxEssai : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxEssai() : TObjetInterfacable(true) {}
  IJournauxEvenements* CommeJournaux() { return this; }
  void Initialiser() override {}
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t) override {
    Texte += Utf8V(ACategorie + u"|" + APriorite + u"|" + ADescription + u"|" + ADetail) + "\n";
  }
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return nullptr; }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}
  std::string Texte;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournauxEssai, IJournauxEvenements>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Its cases were picked in the school of seed 11.
class Authentifiants : public ::testing::Test {
 protected:
  // A copy of the generated base read from its file as the verification
  // tool opens it, the program's factory registered.
  void SetUp() override {
    FFabrique = std::make_unique<BaseScolaireVerifieeEssai::TFabriqueEnregistree>(11);
    BaseScolaireVerifieeEssai::TOptionsBase options;
    options.Graine = 11;
    options.CommeLOutil = true;
    FOuverte = std::make_unique<BaseScolaireVerifieeEssai::TBaseScolaireVerifiee>(options);
    FDeclare = std::make_unique<BaseScolaireVerifieeEssai::TVerificateurDeclare>(B());
    FVerificateur = &FDeclare->Verificateur();
  }
  void TearDown() override {
    FVerificateur = nullptr;
    FDeclare.reset();
    FOuverte.reset();
    FFabrique.reset();
  }

  TBaseXiVlm& B() const { return FOuverte->Base(); }
  TXiAuthentifiant& A() const { return *B().XiAuthentifiant(); }

  // The business checks of the credentials table, then its references
  // (none) and those of each person table.
  std::string VerifierAuthentifiants(TypeOptionsVerification AOptions) {
    return FDeclare->Metier(u"TXiAuthentifiant", AOptions);
  }
  std::string VerifierReferences(const Chaine& ATable, TypeOptionsVerification AOptions) {
    return FDeclare->References(ATable, AOptions);
  }

  // A new credential written straight into the table.
  uint32_t Authentifiant(const Chaine& ALogin, const Chaine& AMotDePasse, TypeGenreAuthentifiant AGenre,
                         TypeGenreConnexion AConnexion) {
    TypeAuthentifiant authentifiant;
    A().InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = AGenre;
    authentifiant.GenreConnexion = AConnexion;
    authentifiant.Login.SetLogin(ALogin);
    authentifiant.MotDePasse.SetMotDePasse(AMotDePasse);
    authentifiant.MasquerMDP = true;
    return A().Creer(&authentifiant);
  }
  TypeAuthentifiant Lire(uint32_t ANumero) const {
    TypeAuthentifiant authentifiant{};
    A().LireArticle(ANumero, authentifiant);
    return authentifiant;
  }
  // The n-th live article of a table (from 0).
  static uint32_t Article(TXiClientServeur_* ATable, int32_t ARang) {
    TDynArray<uint32_t> numeros;
    ATable->GetNumerosArticles(numeros);
    EXPECT_GT(numeros.Length(), ARang) << Utf8V(ATable->ClassName());
    return numeros.Length() > ARang ? numeros[ARang] : 0;
  }
  // The person's field now points at the credential (below the checks:
  // the old credential keeps no holder, and is deleted).
  void Pointer(TXiClientServeur_* ATable, uint32_t APersonne, const Chaine& AChamp, uint32_t AAuthentifiant) {
    const uint32_t ancien = LireValeur(ATable, APersonne, AChamp);
    InjecterValeur(ATable, APersonne, AChamp, AAuthentifiant);
    if (ancien != 0 && ancien != AAuthentifiant && A().ArticleExiste(ancien) && A().NbReferencements(ancien) == 0)
      A().Supprimer(ancien);
  }
  // The credential through which the person logs in with that field.
  uint32_t De(TXiClientServeur_* ATable, uint32_t APersonne, const Chaine& AChamp = u"NumeroAuthentifiant") const {
    return LireValeur(ATable, APersonne, AChamp);
  }
  std::string LoginDe(uint32_t AAuthentifiant) const { return Utf8V(Lire(AAuthentifiant).Login.GetLogin()); }
  std::string MotDePasseDe(uint32_t AAuthentifiant) const {
    return Utf8V(Lire(AAuthentifiant).MotDePasse.GetMotDePasse());
  }

  std::unique_ptr<BaseScolaireVerifieeEssai::TFabriqueEnregistree> FFabrique;
  std::unique_ptr<BaseScolaireVerifieeEssai::TBaseScolaireVerifiee> FOuverte;
  std::unique_ptr<BaseScolaireVerifieeEssai::TVerificateurDeclare> FDeclare;
  TVerificateurBase* FVerificateur = nullptr;
};

}  // namespace

// The generated base is clean for the credentials' checks and correctors.
TEST_F(Authentifiants, BaseGenereePropre) {
  EXPECT_EQ(VerifierAuthentifiants(cDetection), "");
  for (const char16_t* table : {u"TXiEleve", u"TXiInspecteurPedagogique", u"TXiMaitreDeStage", u"TXiPersonnel",
                                u"TXiProfesseur", u"TXiResponsable"})
    EXPECT_EQ(VerifierReferences(table, cDetection), "") << Utf8V(table);
  const TVerificateurTable* credentiels = FVerificateur->TrouverVerificateurTable(u"TXiAuthentifiant");
  ASSERT_TRUE(credentiels);
  EXPECT_EQ(credentiels->NombreVerificationsArticles(), 3);
}

// A pupil and a guardian share one credential: each gets one of his own
// with the shared login and password, the guardian's for his population;
// the shared one is gone.
TEST_F(Authentifiants, EleveEtResponsablePartagentUnAuthentifiant) {
  const uint32_t partage = Authentifiant(u"PARTAGE", u"SECRET1", GAut_Tarvik, GConnex_Eleves);
  const uint32_t eleve = Article(B().XiEleve(), 0);
  const uint32_t responsable = Article(B().XiResponsable(), 0);
  Pointer(B().XiEleve(), eleve, u"NumeroAuthentifiant", partage);
  Pointer(B().XiResponsable(), responsable, u"NumeroAuthentifiant", partage);

  EXPECT_EQ(VerifierAuthentifiants(cCorrection), TropReference(partage));
  EXPECT_FALSE(A().ArticleExiste(partage) && A().NbReferencements(partage) > 0);
  const uint32_t deEleve = De(B().XiEleve(), eleve);
  const uint32_t deResponsable = De(B().XiResponsable(), responsable);
  ASSERT_TRUE(A().ArticleExiste(deEleve));
  ASSERT_TRUE(A().ArticleExiste(deResponsable));
  EXPECT_NE(deEleve, deResponsable);
  EXPECT_EQ(LoginDe(deEleve), "PARTAGE");
  EXPECT_EQ(LoginDe(deResponsable), "PARTAGE");
  EXPECT_EQ(MotDePasseDe(deEleve), "SECRET1");
  EXPECT_EQ(MotDePasseDe(deResponsable), "SECRET1");
  EXPECT_EQ(Lire(deResponsable).GenreConnexion, GConnex_Resp);
  EXPECT_EQ(Lire(deEleve).GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(VerifierAuthentifiants(cDetection), "");
}

// Three pupils share DUPONT: the counter is appended to the login the
// previous pupil ended with.
TEST_F(Authentifiants, TroisElevesPartagentDupont) {
  const uint32_t partage = Authentifiant(u"DUPONT", u"MDP", GAut_Tarvik, GConnex_Eleves);
  std::vector<uint32_t> eleves;
  for (int32_t rang = 0; rang < 3; ++rang) {
    eleves.push_back(Article(B().XiEleve(), rang));
    Pointer(B().XiEleve(), eleves.back(), u"NumeroAuthentifiant", partage);
  }
  EXPECT_EQ(VerifierAuthentifiants(cCorrection), TropReference(partage));
  const char* attendus[] = {"DUPONT", "DUPONT1", "DUPONT12"};
  for (size_t i = 0; i < eleves.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(LoginDe(De(B().XiEleve(), eleves[i])), attendus[i]);
    EXPECT_EQ(MotDePasseDe(De(B().XiEleve(), eleves[i])), "MDP");
  }
  EXPECT_EQ(VerifierAuthentifiants(cDetection), "");
}

// A staff member who already holds the shared login, kind and population
// (here through his workspace field): the login step is skipped and only
// the password goes to the credential that holds it.
TEST_F(Authentifiants, LoginDejaDetenuSeulLeMotDePasse) {
  const uint32_t personnel = Article(B().XiPersonnel(), 0);
  const uint32_t eleve = Article(B().XiEleve(), 0);
  const uint32_t detenu = Authentifiant(u"COMMUN.DETENU", u"AUTRE", GAut_Tarvik, GConnex_PersonnelProfs);
  TypeAuthentifiant visible = Lire(detenu);
  visible.MasquerMDP = false;
  A().Modifier(detenu, &visible);
  Pointer(B().XiPersonnel(), personnel, u"NumeroAuthentifiantENT", detenu);
  const uint32_t partage = Authentifiant(u"COMMUN.DETENU", u"PARTAGE9", GAut_Tarvik, GConnex_Eleves);
  Pointer(B().XiPersonnel(), personnel, u"NumeroAuthentifiant", partage);
  Pointer(B().XiEleve(), eleve, u"NumeroAuthentifiant", partage);
  EXPECT_EQ(VerifierAuthentifiants(cCorrection), TropReference(partage));
  ASSERT_EQ(De(B().XiPersonnel(), personnel, u"NumeroAuthentifiantENT"), detenu);
  EXPECT_EQ(MotDePasseDe(detenu), "PARTAGE9");
  EXPECT_FALSE(Lire(detenu).MasquerMDP);
  // His own new credential keeps the login the service gave it.
  const uint32_t propre = De(B().XiPersonnel(), personnel);
  ASSERT_TRUE(A().ArticleExiste(propre));
  EXPECT_NE(propre, detenu);
  EXPECT_EQ(LoginDe(propre).rfind("COMMUN.DETENU", 0), std::string::npos) << LoginDe(propre);
  EXPECT_EQ(LoginDe(De(B().XiEleve(), eleve)), "COMMUN.DETENU");
  EXPECT_EQ(VerifierAuthentifiants(cDetection), "");
}

// Two pupils share a workspace credential: the first gets its login, the
// refusal of the second is ignored (no counter): he keeps his new one.
TEST_F(Authentifiants, PartageENTSansCompteur) {
  const uint32_t partage = Authentifiant(u"ENT.PARTAGE", u"", GAut_ENT, GConnex_Eleves);
  const uint32_t premier = Article(B().XiEleve(), 0);
  const uint32_t second = Article(B().XiEleve(), 1);
  Pointer(B().XiEleve(), premier, u"NumeroAuthentifiantENT", partage);
  Pointer(B().XiEleve(), second, u"NumeroAuthentifiantENT", partage);
  EXPECT_EQ(VerifierAuthentifiants(cCorrection), TropReference(partage));
  const uint32_t dePremier = De(B().XiEleve(), premier, u"NumeroAuthentifiantENT");
  const uint32_t deSecond = De(B().XiEleve(), second, u"NumeroAuthentifiantENT");
  ASSERT_TRUE(A().ArticleExiste(dePremier));
  ASSERT_TRUE(A().ArticleExiste(deSecond));
  EXPECT_EQ(LoginDe(dePremier), "ENT.PARTAGE");
  EXPECT_NE(LoginDe(deSecond), "ENT.PARTAGE");
  EXPECT_NE(LoginDe(deSecond), "ENT.PARTAGE1");
  EXPECT_EQ(VerifierAuthentifiants(cDetection), "");
}

// One check at a time, each fault over one article: its report under 13,
// the repair, and nothing left under 12.
TEST_F(Authentifiants, ChecksDuTableau) {
  struct TCas {
    const char* Nom;
    std::function<uint32_t()> Preparer;  // the faulty credential
    std::function<std::string(uint32_t)> Rapport;
    std::function<void(uint32_t)> Verifier;
  };
  const uint32_t personnel = Article(B().XiPersonnel(), 0);
  const uint32_t eleve = Article(B().XiEleve(), 0);
  const auto modifier = [&](uint32_t ANumero, const std::function<void(TypeAuthentifiant&)>& AChangement) {
    TypeAuthentifiant authentifiant = Lire(ANumero);
    AChangement(authentifiant);
    A().Modifier(ANumero, &authentifiant);
  };
  const TCas cas[] = {
      {"référencé par personne", [&] { return Authentifiant(u"ORPHELIN", u"X", GAut_Tarvik, GConnex_Eleves); },
       [](uint32_t N) { return Standard("Article n'est pas référencé !!!", "TXiAuthentifiant", N); },
       [&](uint32_t N) { EXPECT_FALSE(A().ArticleExiste(N)); }},
      {"origine 7 et date dans 1001 ans",
       [&] {
         const uint32_t n = De(B().XiEleve(), eleve);
         modifier(n, [](TypeAuthentifiant& X) {
           X.GenreModifMDP = static_cast<TypeModificationMotDePasse>(7);
           X.DateModifMDP = Now() + 1001 * 365.25;
         });
         return n;
       },
       [](uint32_t N) {
         return Standard("Auhtentifiant avec valeurs incohérentes", "TXiAuthentifiant", N) +
                "\r\nModification article effectuée";
       },
       [&](uint32_t N) {
         ASSERT_TRUE(A().ArticleExiste(N));
         EXPECT_EQ(Lire(N).GenreModifMDP, TMMDP_Initialisation);
         EXPECT_LE(Lire(N).DateModifMDP, Now());
         EXPECT_GT(Lire(N).DateModifMDP, Now() - 1);
       }},
      {"population 9",
       [&] {
         const uint32_t n = De(B().XiEleve(), eleve);
         modifier(n, [](TypeAuthentifiant& X) { X.GenreConnexion = static_cast<TypeGenreConnexion>(9); });
         return n;
       },
       [](uint32_t N) {
         const std::string faute = Standard("Auhtentifiant avec valeurs incohérentes", "TXiAuthentifiant", N);
         return faute + "\r\nModification article effectuée\r\n" + faute + "\r\nSuppression article effectuée";
       },
       [&](uint32_t N) {
         EXPECT_FALSE(A().ArticleExiste(N));
         // Its holder was given a new one before it went.
         const uint32_t nouveau = De(B().XiEleve(), eleve);
         EXPECT_TRUE(A().ArticleExiste(nouveau));
         EXPECT_EQ(Lire(nouveau).GenreConnexion, GConnex_Eleves);
       }},
      {"personnel servi comme responsable",
       [&] {
         const uint32_t n = De(B().XiPersonnel(), personnel);
         modifier(n, [](TypeAuthentifiant& X) { X.GenreConnexion = GConnex_Resp; });
         return n;
       },
       [](uint32_t N) {
         return Standard("Auhtentifiant incorrecte (GenreConnexion)", "TXiAuthentifiant", N) +
                "\r\nModification article effectuée";
       },
       [&](uint32_t N) { EXPECT_EQ(Lire(N).GenreConnexion, GConnex_PersonnelProfs); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t numero = c.Preparer();
    EXPECT_EQ(VerifierAuthentifiants(cCorrection), c.Rapport(numero));
    c.Verifier(numero);
    EXPECT_EQ(VerifierAuthentifiants(cDetection), "");
  }
}

// The own correctors, one per declared field: a credential field that
// names no credential is given a new one by the person's service (a
// guardian his default one).
TEST_F(Authentifiants, CorrecteursPropres) {
  struct TCas {
    const char16_t* Table;
    TXiClientServeur_* Xi;
    const char16_t* Champ;
  };
  const TCas cas[] = {
      {u"TXiEleve", B().XiEleve(), u"NumeroAuthentifiant"},
      {u"TXiEleve", B().XiEleve(), u"NumeroAuthentifiantENT"},
      {u"TXiInspecteurPedagogique", B().XiInspecteurPedagogique(), u"NumeroAuthentifiant"},
      {u"TXiInspecteurPedagogique", B().XiInspecteurPedagogique(), u"NumeroAuthentifiantENT"},
      {u"TXiMaitreDeStage", B().XiMaitreDeStage(), u"NumeroAuthentifiant"},
      {u"TXiMaitreDeStage", B().XiMaitreDeStage(), u"NumeroAuthentifiantENT"},
      {u"TXiPersonnel", B().XiPersonnel(), u"NumeroAuthentifiant"},
      {u"TXiPersonnel", B().XiPersonnel(), u"NumeroAuthentifiantENT"},
      {u"TXiProfesseur", B().XiProfesseur(), u"NumeroAuthentifiant"},
      {u"TXiProfesseur", B().XiProfesseur(), u"NumeroAuthentifiantENT"},
      {u"TXiProfesseur", B().XiProfesseur(), u"NumeroAuthentifiantTessarin"},
      {u"TXiResponsable", B().XiResponsable(), u"NumeroAuthentifiant"},
      {u"TXiResponsable", B().XiResponsable(), u"NumeroAuthentifiantENT"},
  };
  constexpr uint32_t cAbsent = 0x0FFFFFF0u;
  for (const TCas& c : cas) {
    SCOPED_TRACE(Utf8V(Chaine(c.Table) + u"." + c.Champ));
    if (c.Xi->NbArticles() == 0) {
      ADD_FAILURE() << "table vide";
      continue;
    }
    const uint32_t personne = Article(c.Xi, 0);
    InjecterValeur(c.Xi, personne, c.Champ, cAbsent);
    const std::string rapport = VerifierReferences(c.Table, cCorrection);
    const std::string table = Utf8V(c.Table);
    const std::string reference = table + " : " + Utf8V(c.Champ) + " -> TXiAuthentifiant";
    EXPECT_EQ(rapport, "---------------------------\r\nTABLE " + table + "\r\n---------------------------\r\n" +
                           "Article numéro " + std::to_string(personne) + " :  " + reference + "\r\n   " + reference +
                           " - " + Standard("Modification article effectuée", table.c_str(), personne) + "\r\n");
    const uint32_t nouveau = LireValeur(c.Xi, personne, c.Champ);
    EXPECT_TRUE(A().ArticleExiste(nouveau));
    EXPECT_EQ(VerifierReferences(c.Table, cDetection), "");
  }
}

// Without the person's service (or on its refusal) the corrector says so;
// a field it does not cover gets no message.
TEST(CorrecteursAuthentifiant, SansService) {
  const std::unique_ptr<TBaseXiVlm> base(TBaseXi::Creer<TBaseXiVlm>(0));
  struct TCas {
    ICorrecteurArticle* Correcteur;
    TXiClientServeur_* Table;
    const char* Rapport;
  };
  const IPtr<ICorrecteurArticle> eleve(new TCorrecteurAuthentifiantDEleve(u"NumeroAuthentifiant"));
  const IPtr<ICorrecteurArticle> eleveCAS(new TCorrecteurAuthentifiantDEleve(u"NumeroAuthentifiantCAS"));
  const IPtr<ICorrecteurArticle> responsable(new TCorrecteurAuthentifiantENTDeResponsable(u"NumeroAuthentifiantENT"));
  const IPtr<ICorrecteurArticle> professeur(
      new TCorrecteurAuthentifiantTessarinDeProfesseur(u"NumeroAuthentifiantTessarin"));
  const TCas cas[] = {
      {eleve.get(), base->XiEleve(), "Modification article impossible (Table TXiEleve ArticleNumero 3)"},
      {eleveCAS.get(), base->XiEleve(), ""},
      {responsable.get(), base->XiResponsable(),
       "Modification article impossible (Table TXiResponsable ArticleNumero 3)"},
      {professeur.get(), base->XiProfesseur(), "Modification article impossible (Table TXiProfesseur ArticleNumero 3)"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Rapport);
    ASSERT_TRUE(c.Correcteur->Init(base.get(), c.Table));
    IPtr<IErreur> erreur;
    c.Correcteur->Corriger(3, erreur);
    EXPECT_EQ(TexteRapport(erreur), c.Rapport);
  }
}

// The login loop: a refusal for another reason than a login in use ends
// it; a login in use grows by the counter until a suffix no longer fits.
TEST(BoucleLogin, Issues) {
  struct TCas {
    const char* Nom;
    const char16_t* Login;
    int32_t Refus;      // calls refused before one goes through (-1: all)
    bool LoginUtilise;  // the refusal is a login in use
    TypeIssueBoucleLogin Issue;
    int32_t Appels;
    const char* LoginFinal;
    uint32_t Compteur;
  };
  const Chaine trenteDeux = u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";
  const TCas cas[] = {
      {"accepté", u"DUPONT", 0, true, TypeIssueBoucleLogin::Reussie, 1, "DUPONT", 5},
      {"deux suffixes", u"DUPONT", 2, true, TypeIssueBoucleLogin::Reussie, 3, "DUPONT67", 7},
      {"autre refus", u"DUPONT", -1, false, TypeIssueBoucleLogin::RefusAutre, 1, "DUPONT", 5},
      {"plus de suffixe", trenteDeux.c_str(), -1, true, TypeIssueBoucleLogin::SansSuffixeLibre, 1,
       "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF", 5},
      {"croît jusqu'au bout", u"A", -1, true, TypeIssueBoucleLogin::SansSuffixeLibre, 18,
       "A678910111213141516171819202122", 22},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeLoginCrypte login{};
    login.SetLogin(c.Login);
    uint32_t compteur = 5;
    int32_t appels = 0;
    const TypeIssueBoucleLogin issue = VerificateurTrv_Authentifiant::BoucleLogin(
        login, compteur,
        [&] {
          ++appels;
          if (c.Refus < 0 || appels <= c.Refus) throw Exception(u"refusé");
        },
        [&] { return c.LoginUtilise; });
    EXPECT_EQ(issue, c.Issue);
    EXPECT_EQ(appels, c.Appels);
    EXPECT_EQ(Utf8V(login.GetLogin()), c.LoginFinal);
    EXPECT_EQ(compteur, c.Compteur);
  }
}

// A login at the field's limit that two pupils share: the second cannot
// be given a suffix; that is reported, and nobody loses a credential.
TEST_F(Authentifiants, LoginALaLimiteSansSuffixeLibre) {
  const Chaine limite = u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";
  const uint32_t partage = Authentifiant(limite, u"MDP", GAut_Tarvik, GConnex_Eleves);
  const uint32_t premier = Article(B().XiEleve(), 0);
  const uint32_t second = Article(B().XiEleve(), 1);
  Pointer(B().XiEleve(), premier, u"NumeroAuthentifiant", partage);
  Pointer(B().XiEleve(), second, u"NumeroAuthentifiant", partage);
  EXPECT_EQ(VerifierAuthentifiants(cCorrection),
            TropReference(partage) + "\r\n" +
                Standard("Identifiant partagé non recopié : plus aucun suffixe ne tient dans l'identifiant", "TXiEleve",
                         second));
  ASSERT_TRUE(A().ArticleExiste(De(B().XiEleve(), premier)));
  ASSERT_TRUE(A().ArticleExiste(De(B().XiEleve(), second)));
  EXPECT_EQ(LoginDe(De(B().XiEleve(), premier)), Utf8V(limite));
  EXPECT_NE(LoginDe(De(B().XiEleve(), second)), Utf8V(limite));
  // His password is carried over all the same.
  EXPECT_EQ(MotDePasseDe(De(B().XiEleve(), second)), "MDP");
  EXPECT_EQ(VerifierAuthentifiants(cDetection), "");
}

// After a load, the storage's pass splits every credential several persons
// share through the layer registered at start; neither the event journal,
// the verification's trace nor any report or refusal holds the password.
TEST_F(Authentifiants, ApresChargementSansMotDePasseDansLesJournaux) {
  const Chaine motDePasse = u"MOTSECRET77";
  const uint32_t partage = Authentifiant(u"COMMUN", motDePasse, GAut_Tarvik, GConnex_Eleves);
  const std::string hexa = Utf8V(Lire(partage).MotDePasse.EnHexa());
  const std::string loginHexa = Utf8V(Lire(partage).Login.EnHexa());
  const uint32_t eleve = Article(B().XiEleve(), 0);
  const uint32_t professeur = Article(B().XiProfesseur(), 0);
  const uint32_t limite = Authentifiant(u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF", motDePasse, GAut_Tarvik, GConnex_Eleves);
  Pointer(B().XiEleve(), eleve, u"NumeroAuthentifiant", partage);
  Pointer(B().XiProfesseur(), professeur, u"NumeroAuthentifiant", partage);
  Pointer(B().XiEleve(), Article(B().XiEleve(), 1), u"NumeroAuthentifiant", limite);
  Pointer(B().XiEleve(), Article(B().XiEleve(), 2), u"NumeroAuthentifiant", limite);

  auto* journaux = new TJournauxEssai();
  const IPtr<IInterface> garde(journaux->CommeJournaux());
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, garde);
  std::string trace;
  TEnvironnementVerification::SetSortieTrace([&](const Chaine& ALigne) { trace += Utf8V(ALigne) + "\n"; });
  std::string refus;
  try {
    TraitementsExternesBase::DupliquerLAuthentifiant(limite, &B());
  } catch (const Exception& e) {
    refus = Utf8V(e.Message());
  }
  EXPECT_EQ(CorrectionsApresLectureVlm::DupliquerAuthentifiantsPartages(&B()), 1u);
  // The whole base verified with correction, its cost ranking traced.
  const bool cout = GOptionsLibrairies.database.coutVerificateurs;
  GOptionsLibrairies.database.coutVerificateurs = true;
  IPtr<IErreur> erreur;
  FVerificateur->Verifier(CreerOptionsVerification(cCorrection).get(), erreur);
  GOptionsLibrairies.database.coutVerificateurs = cout;
  const std::string rapport = TexteRapport(erreur) + VerifierAuthentifiants(cDetection);
  TEnvironnementVerification::SetSortieTrace(nullptr);
  EXPECT_FALSE(trace.empty());
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);

  // Both were split.
  EXPECT_FALSE(A().ArticleExiste(partage) && A().NbReferencements(partage) > 1);
  EXPECT_FALSE(A().ArticleExiste(limite) && A().NbReferencements(limite) > 1);
  EXPECT_EQ(MotDePasseDe(De(B().XiEleve(), eleve)), Utf8V(motDePasse));
  EXPECT_EQ(MotDePasseDe(De(B().XiProfesseur(), professeur)), Utf8V(motDePasse));
  EXPECT_EQ(Lire(De(B().XiProfesseur(), professeur)).GenreConnexion, GConnex_PersonnelProfs);
  // The login that could not be carried over is the caller's to hear.
  EXPECT_EQ(refus, Standard("Identifiant partagé non recopié : plus aucun suffixe ne tient dans l'identifiant",
                            "TXiEleve", Article(B().XiEleve(), 2)));
  for (const std::string* texte : std::vector<const std::string*>{&journaux->Texte, &trace, &refus, &rapport}) {
    EXPECT_EQ(texte->find(Utf8V(motDePasse)), std::string::npos) << *texte;
    EXPECT_EQ(texte->find(hexa), std::string::npos) << *texte;
    EXPECT_EQ(texte->find(loginHexa), std::string::npos) << *texte;
  }
}

}  // namespace VerificationsTrv_AuthentifiantsTest
