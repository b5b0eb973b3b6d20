// The credentials: a login exists once per (kind, population) pair, compared
// on its text whatever its letter case or scrambled bytes; a new credential
// holds a freshly scrambled empty login and password, set at creation at the
// time of the program clock; the finder.
#include "tables/people/TableTrv_Authentifiant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "datacore/ExceptionsXi.h"
#include "platform/Chaines.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

namespace TableTrv_AuthentifiantTest {

namespace {

class TableTrv_AuthentifiantTest : public ::testing::Test {
 protected:
  void TearDown() override { LibererHorloge(); }

  uint32_t Creer(const char16_t* ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                 const char16_t* AMotDePasse = u"secret") {
    TypeAuthentifiant authentifiant;
    FTable->InitialiserArticle(authentifiant);
    authentifiant.Login.SetLogin(ALogin);
    authentifiant.MotDePasse.SetMotDePasse(AMotDePasse);
    authentifiant.GenreAuthentifiant = AGenre;
    authentifiant.GenreConnexion = AConnexion;
    return FTable->Creer(authentifiant);
  }
  static TypeLoginCrypte Login(const char16_t* ALogin) {
    TypeLoginCrypte login;
    login.SetLogin(ALogin);
    return login;
  }

  std::unique_ptr<TXiAuthentifiant> FTable{new TXiAuthentifiant()};
};

TEST_F(TableTrv_AuthentifiantTest, ValeursParDefaut) {
  FixerHorloge(EncodeDate(2026, 9, 1) + 0.5);
  TypeAuthentifiant premier;
  premier.MasquerMDP = true;
  premier.GenreModifMDP = TMMDP_Utilisateur;
  FTable->InitialiserArticle(premier);
  TypeAuthentifiant second;
  FTable->InitialiserArticle(second);
  EXPECT_FALSE(premier.MasquerMDP);
  EXPECT_EQ(premier.GenreModifMDP, TMMDP_Initialisation);
  EXPECT_EQ(premier.DateModifMDP, EncodeDate(2026, 9, 1) + 0.5);
  EXPECT_EQ(premier.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(premier.GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_TRUE(premier.Login.GetLogin().empty());
  EXPECT_TRUE(premier.MotDePasse.GetMotDePasse().empty());
  // Freshly scrambled each time.
  EXPECT_NE(std::memcmp(premier.Login.FValeurCryptee, second.Login.FValeurCryptee, 68), 0);
  EXPECT_NE(std::memcmp(premier.MotDePasse.FValeurCryptee, second.MotDePasse.FValeurCryptee, 28), 0);
  // Their empty logins are the same key: only one of them may be created.
  EXPECT_EQ(FTable->Creer(premier), 1u);
  EXPECT_THROW(FTable->Creer(second), EExceptionCreationImpossible);
  second.GenreConnexion = GConnex_Eleves;
  EXPECT_EQ(FTable->Creer(second), 2u);
}

TEST_F(TableTrv_AuthentifiantTest, LoginUniqueParGenreEtConnexion) {
  EXPECT_EQ(Creer(u"dupont", GAut_Tarvik, GConnex_Resp), 1u);
  EXPECT_THROW(Creer(u"DUPONT", GAut_Tarvik, GConnex_Resp), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(u"  Dupont ", GAut_Tarvik, GConnex_Resp, u"autre"), EExceptionCreationImpossible);
  EXPECT_EQ(Creer(u"dupont", GAut_Tarvik, GConnex_Eleves), 2u);
  EXPECT_EQ(Creer(u"dupont", GAut_ENT, GConnex_Resp), 3u);
  EXPECT_EQ(Creer(u"durand", GAut_Tarvik, GConnex_Resp), 4u);
  EXPECT_EQ(FTable->NbArticles(), 4u);
  // Taking the login of another credential of the same pair is refused too.
  TypeAuthentifiant authentifiant;
  FTable->LireArticle(4, authentifiant);
  authentifiant.Login.SetLogin(u"Dupont");
  EXPECT_THROW(FTable->Modifier(4, authentifiant), EExceptionModificationImpossible);
}

TEST_F(TableTrv_AuthentifiantTest, ChercherAuthentifiant) {
  Creer(u"dupont", GAut_Tarvik, GConnex_Resp);
  Creer(u"dupont", GAut_Tarvik, GConnex_Eleves);
  Creer(u"martin", GAut_CAS, GConnex_PersonnelProfs);
  const struct {
    const char16_t* Login;
    TypeGenreAuthentifiant Genre;
    TypeGenreConnexion Connexion;
    uint32_t Numero;
  } kCas[] = {{u"dupont", GAut_Tarvik, GConnex_Resp, 1},        {u"DuPont", GAut_Tarvik, GConnex_Eleves, 2},
              {u"MARTIN", GAut_CAS, GConnex_PersonnelProfs, 3}, {u"dupont", GAut_Tarvik, GConnex_Academie, 0},
              {u"dupont", GAut_ENT, GConnex_Resp, 0},           {u"martin", GAut_Tarvik, GConnex_PersonnelProfs, 0},
              {u"inconnu", GAut_Tarvik, GConnex_Resp, 0}};
  for (const auto& c : kCas)
    EXPECT_EQ(FTable->ChercherAuthentifiant(Login(c.Login), c.Genre, c.Connexion), c.Numero) << VersUtf8(c.Login);
}

// Many logins created in no order of their texts (more than are kept in
// clear between comparisons, many sharing their first letters): each is
// found again under other scrambled bytes and letter case, a second one of
// the same text is refused, and the index stays in the order of the texts.
TEST_F(TableTrv_AuthentifiantTest, NombreuxLoginsDansLeDesordre) {
  auto login = [](int ARang) {
    return Chaine(u"eleve.") + DepuisUtf8(std::to_string((ARang * 7919) % 1500)) + (ARang % 3 == 0 ? u"-b" : u"");
  };
  for (int i = 0; i < 1500; ++i) ASSERT_EQ(Creer(login(i).c_str(), GAut_Tarvik, GConnex_Eleves), uint32_t(i + 1));
  for (int i = 0; i < 1500; i += 7)
    EXPECT_THROW(Creer(AnsiUpperCase(login(i)).c_str(), GAut_Tarvik, GConnex_Eleves), EExceptionCreationImpossible);
  for (int i = 0; i < 1500; ++i)
    ASSERT_EQ(FTable->ChercherAuthentifiant(Login(AnsiUpperCase(login(i)).c_str()), GAut_Tarvik, GConnex_Eleves),
              uint32_t(i + 1));
  EXPECT_EQ(FTable->ChercherAuthentifiant(Login(u"eleve.1500"), GAut_Tarvik, GConnex_Eleves), 0u);
  EXPECT_NO_THROW(FTable->FIndexLoginGenres->VerifierTri());
  TDynArray<uint32_t> numeros;
  FTable->FIndexLoginGenres->GetNumeros(numeros);
  ASSERT_EQ(numeros.Length(), 1500);
  for (int32_t i = 0; i + 1 < numeros.Length(); ++i)
    ASSERT_LT(AnsiCompareText(login(static_cast<int>(numeros[i]) - 1), login(static_cast<int>(numeros[i + 1]) - 1)),
              0);
}

// Same layout as the stored record: a plain memory copy keeps everything.
TEST_F(TableTrv_AuthentifiantTest, CopieSimple) {
  EXPECT_EQ(TypeInfo_TypeAuthentifiant.Taille, 112);
  Creer(u"dupont", GAut_Tessarin, GConnex_MaitresStages, u"motdepasse");
  TypeAuthentifiant lu;
  FTable->LireArticle(1, lu);
  TypeAuthentifiant copie;
  std::memcpy(static_cast<void*>(&copie), &lu, sizeof(lu));
  EXPECT_EQ(VersUtf8(copie.Login.GetLogin()), "DUPONT");
  EXPECT_EQ(VersUtf8(copie.MotDePasse.GetMotDePasse()), "MOTDEPASSE");
  EXPECT_EQ(copie.GenreAuthentifiant, GAut_Tessarin);
  EXPECT_EQ(copie.GenreConnexion, GConnex_MaitresStages);
}

}  // namespace

}  // namespace TableTrv_AuthentifiantTest
