// Credentials of the people of a base: logins made unique per kind across every
// population, the reads of a person's credentials, initial passwords, and the
// six populations' links between people and credentials.
#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Authentifiant.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

namespace Requetes_AuthentifiantTest {

namespace {

class Requetes_AuthentifiantTest : public ::testing::Test {
 protected:
  Requetes_AuthentifiantTest()
      : FBase(NouvelleBaseXiTrvEssai()),
        FEleves(FBase->XiAuthentifiant(), FBase->XiEleve()),
        FProfesseurs(FBase->XiAuthentifiant(), FBase->XiProfesseur()),
        FPersonnels(FBase->XiAuthentifiant(), FBase->XiPersonnel()) {}

  uint32_t Authentifiant(const Chaine& ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                         bool AMasquer = false) {
    TypeAuthentifiant authentifiant;
    FBase->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = AGenre;
    authentifiant.GenreConnexion = AConnexion;
    authentifiant.Login.SetLogin(ALogin);
    authentifiant.MotDePasse.SetMotDePasse(u"secret");
    authentifiant.MasquerMDP = AMasquer;
    return CreerLigne(*FBase->XiAuthentifiant(), authentifiant);
  }
  uint32_t Eleve(const Chaine& ANom, const Chaine& APrenom, uint32_t AAuthentifiant = 0, uint32_t AENT = 0,
                 uint32_t ACAS = 0) {
    TypeEleve eleve{};
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    eleve.NumeroAuthentifiant = AAuthentifiant;
    eleve.NumeroAuthentifiantENT = AENT;
    eleve.NumeroAuthentifiantCAS = ACAS;
    return CreerLigne(*FBase->XiEleve(), eleve);
  }
  static TypeLoginCrypte Login(const Chaine& ATexte) {
    TypeLoginCrypte login;
    login.SetLogin(ATexte);
    return login;
  }
  Chaine GenererPourEleve(const Chaine& ANom, const Chaine& APrenom, TypeGenreAuthentifiant AGenre,
                          uint32_t AEleve = 0) {
    TypeLoginCrypte login;
    FEleves.GenererIdentifiant(ANom, APrenom, AGenre, AEleve, login);
    return login.GetLogin();
  }
  static bool QueDesChiffresDe0A8(const Chaine& ATexte) {
    for (char16_t c : ATexte)
      if (c < u'0' || c > u'8') return false;
    return true;
  }

  std::unique_ptr<TBaseXiTrvEssai> FBase;
  TRequetesAuthentifiantEleve FEleves;
  TRequetesAuthentifiantProfesseur FProfesseurs;
  TRequetesAuthentifiantPersonnel FPersonnels;
};

TEST_F(Requetes_AuthentifiantTest, LoginDuNomPrepare) {
  EXPECT_EQ(GenererPourEleve(u"D'Arc-Y", u"Paul", GAut_Tarvik), u"DARCY");
  EXPECT_EQ(GenererPourEleve(u"Li", u"Anna", GAut_Tarvik), u"LIANN");
  EXPECT_EQ(GenererPourEleve(u"Duchemin", u"Anna", GAut_Tarvik), u"DUCHEMIN");
  EXPECT_EQ(GenererPourEleve(u"Noé", u"Zoé", GAut_Tarvik), u"NOEZO");
  const Chaine court = GenererPourEleve(u"Li", u"A", GAut_Tarvik);
  ASSERT_EQ(court.size(), 5u);
  EXPECT_EQ(court.substr(0, 3), u"LIA");
  EXPECT_TRUE(QueDesChiffresDe0A8(court.substr(3)));
  // The grade book's login takes no first name.
  const Chaine tessarin = GenererPourEleve(u"Li", u"Anna", GAut_Tessarin);
  EXPECT_EQ(tessarin.substr(0, 2), u"LI");
  EXPECT_TRUE(QueDesChiffresDe0A8(tessarin.substr(2)));
  EXPECT_EQ(GenererPourEleve(u"Li", u"Anna", GAut_CAS), u"");
}

TEST_F(Requetes_AuthentifiantTest, LoginPrisParNImporteQuellePopulationDuMemeGenre) {
  // A teacher's login of the same kind collides; another kind does not.
  Authentifiant(u"DARCY", GAut_Tarvik, GConnex_PersonnelProfs);
  Authentifiant(u"LIANN", GAut_ENT, GConnex_Eleves);
  EXPECT_EQ(GenererPourEleve(u"D'Arc-Y", u"Paul", GAut_Tarvik), u"DARCY1");
  EXPECT_EQ(GenererPourEleve(u"Li", u"Anna", GAut_Tarvik), u"LIANN");
  Authentifiant(u"darcy1", GAut_Tarvik, GConnex_Resp);
  EXPECT_EQ(GenererPourEleve(u"Darcy", u"Paul", GAut_Tarvik), u"DARCY2");
}

TEST_F(Requetes_AuthentifiantTest, LePropreLoginNEstPasUneCollision) {
  const uint32_t eleve = Eleve(u"Darcy", u"Paul", Authentifiant(u"DARCY", GAut_Tarvik, GConnex_Eleves));
  TypeLoginCrypte login;
  FEleves.GenererIdentifiantIndividu(eleve, MCL_Nom, GAut_Tarvik, login);
  EXPECT_EQ(login.GetLogin(), u"DARCY");
  EXPECT_EQ(GenererPourEleve(u"Darcy", u"Paul", GAut_Tarvik), u"DARCY1");
}

TEST_F(Requetes_AuthentifiantTest, LoginParModeDeCalcul) {
  const uint32_t eleve = Eleve(u"Dupont", u"Marie");
  TypeLoginCrypte login;
  FEleves.GenererIdentifiantIndividu(eleve, MCL_3LettresNomEt2LettresPrenom, GAut_Tarvik, login);
  EXPECT_EQ(login.GetLogin(), u"DUPMA");
  FEleves.GenererIdentifiantIndividu(eleve, MCL_3LettresNomEt2LettresPrenom, GAut_ENT, login);
  const Chaine ent = login.GetLogin();
  ASSERT_EQ(ent.size(), 16u);
  EXPECT_EQ(ent.substr(0, 5), u"DUPMA");
  EXPECT_TRUE(QueDesChiffresDe0A8(ent.substr(5)));
  FEleves.GenererIdentifiantIndividu(eleve, MCL_Aleatoire, GAut_Tarvik, login);
  const Chaine aleatoire = login.GetLogin();
  ASSERT_EQ(aleatoire.size(), 5u);
  EXPECT_EQ(aleatoire.find_first_not_of(u"ABCDEFHJKMNPQRSTUVWXYZ"), Chaine::npos);
  EXPECT_THROW(FEleves.GenererIdentifiantIndividu(eleve + 1, MCL_Nom, GAut_Tarvik, login), EExceptionArticleInexistant);
}

TEST_F(Requetes_AuthentifiantTest, LoginAleatoireDeLEspaceNumerique) {
  const Chaine ent = GenererPourEleve(u"Dupont", u"Marie", GAut_ENT);
  ASSERT_EQ(ent.size(), 16u);
  EXPECT_EQ(ent.find_first_not_of(u"ABCDEFHJKMNPQRSTUVWXYZ2345789"), Chaine::npos);
  EXPECT_FALSE(FEleves.IdentifiantExiste(Login(ent), GAut_ENT, 0));
}

TEST_F(Requetes_AuthentifiantTest, MilleVariantesPrisesLeveUneErreur) {
  Authentifiant(u"DARCY", GAut_Tarvik, GConnex_Eleves);
  for (int32_t n = 1; n < 1000; ++n) Authentifiant(u"DARCY" + IntToStr(n), GAut_Tarvik, GConnex_Eleves);
  TypeLoginCrypte login;
  try {
    FEleves.GenererIdentifiant(u"Darcy", u"Paul", GAut_Tarvik, 0, login);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Impossible de générer un identifiant unique.");
  }
  EXPECT_EQ(login.GetLogin(), u"DARCY1000");
}

TEST_F(Requetes_AuthentifiantTest, IdentifiantExiste) {
  const uint32_t a = Authentifiant(u"ABCDE", GAut_Tarvik, GConnex_Eleves);
  EXPECT_TRUE(FEleves.IdentifiantExiste(Login(u"abcde"), GAut_Tarvik, 0));
  EXPECT_FALSE(FEleves.IdentifiantExiste(Login(u"ABCDE"), GAut_Tarvik, a));
  EXPECT_FALSE(FEleves.IdentifiantExiste(Login(u"ABCDE"), GAut_ENT, 0));
  Authentifiant(u"ABCDE", GAut_Tarvik, GConnex_Resp);
  EXPECT_TRUE(FEleves.IdentifiantExiste(Login(u"ABCDE"), GAut_Tarvik, a));
}

TEST_F(Requetes_AuthentifiantTest, QuiUtiliseUnLogin) {
  const uint32_t a = Authentifiant(u"PAUL1", GAut_Tarvik, GConnex_Eleves);
  const uint32_t ent = Authentifiant(u"PAULENT", GAut_ENT, GConnex_Eleves);
  const uint32_t cas = Authentifiant(u"PAULCAS", GAut_CAS, GConnex_Eleves);
  const uint32_t paul = Eleve(u"Martin", u"Paul", a, ent, cas);
  const uint32_t marie = Eleve(u"Martin", u"Marie");
  uint32_t trouve = 99;
  EXPECT_TRUE(FEleves.IdentifiantUtiliseParAutrui(Login(u"PAUL1"), GAut_Tarvik, marie, trouve));
  EXPECT_EQ(trouve, a);
  EXPECT_FALSE(FEleves.IdentifiantUtiliseParAutrui(Login(u"PAUL1"), GAut_Tarvik, paul, trouve));
  EXPECT_EQ(trouve, a);
  EXPECT_FALSE(FEleves.IdentifiantUtiliseParAutrui(Login(u"PERSONNE"), GAut_Tarvik, 0, trouve));
  EXPECT_EQ(trouve, 0u);
  EXPECT_FALSE(FEleves.IdentifiantDisponible(GAut_Tarvik, Login(u"PAUL1"), marie));
  EXPECT_TRUE(FEleves.IdentifiantDisponible(GAut_Tarvik, Login(u"PAUL1"), paul));
  uint32_t individu = 99;
  EXPECT_TRUE(FEleves.IndividuUtilisantIdentifiant(Login(u"PAUL1"), GAut_Tarvik, marie, individu));
  EXPECT_EQ(individu, paul);
  EXPECT_FALSE(FEleves.IndividuUtilisantIdentifiant(Login(u"PAUL1"), GAut_Tarvik, paul, individu));
  EXPECT_EQ(individu, 0u);
  EXPECT_EQ(FEleves.IndividuDIdentifiant(Login(u"paul1")), paul);
  EXPECT_EQ(FEleves.IndividuDIdentifiantENT(Login(u"PAULENT")), paul);
  EXPECT_EQ(FEleves.IndividuDIdentifiantCAS(Login(u"PAULCAS")), paul);
  EXPECT_EQ(FEleves.IndividuDIdentifiantENT(Login(u"PAUL1")), 0u);
  // Another population's login is not this population's.
  EXPECT_EQ(FProfesseurs.IndividuDIdentifiant(Login(u"PAUL1")), 0u);
}

TEST_F(Requetes_AuthentifiantTest, CredentialPartageeNeDesignePersonne) {
  const uint32_t a = Authentifiant(u"PARTAGE", GAut_Tarvik, GConnex_Eleves);
  const uint32_t premier = Eleve(u"Un", u"A", a);
  EXPECT_EQ(FEleves.IndividuDAuthentifiant(a, GAut_Tarvik), premier);
  Eleve(u"Deux", u"B", a);
  EXPECT_EQ(FEleves.IndividuDAuthentifiant(a, GAut_Tarvik), 0u);
  EXPECT_EQ(FEleves.IndividuDIdentifiant(Login(u"PARTAGE")), 0u);
}

TEST_F(Requetes_AuthentifiantTest, ProfesseursEtPersonnelsPartagentLeursLogins) {
  const uint32_t a = Authentifiant(u"DIRECT", GAut_Tarvik, GConnex_PersonnelProfs);
  TypePersonnel personnel{};
  personnel.Nom = u"Directeur";
  personnel.NumeroAuthentifiant = a;
  const uint32_t directeur = CreerLigne(*FBase->XiPersonnel(), personnel);
  TypeProfesseur professeur{};
  professeur.Nom = u"Prof";
  professeur.Prenom = u"Jean";
  const uint32_t prof = CreerLigne(*FBase->XiProfesseur(), professeur);
  uint32_t individu = 99;
  // The staff member's login is taken for the teachers too, by nobody of
  // theirs.
  EXPECT_TRUE(FProfesseurs.IndividuUtilisantIdentifiant(Login(u"DIRECT"), GAut_Tarvik, prof, individu));
  EXPECT_EQ(individu, 0u);
  EXPECT_EQ(FPersonnels.IndividuDIdentifiant(Login(u"DIRECT")), directeur);
  Chaine nom;
  Chaine prenom;
  FProfesseurs.NomEtPrenomDIndividu(prof, nom, prenom);
  EXPECT_EQ(nom, u"Prof");
  EXPECT_EQ(prenom, u"Jean");
}

TEST_F(Requetes_AuthentifiantTest, CredentialsDUnePersonne) {
  const uint32_t a = Authentifiant(u"PAUL1", GAut_Tarvik, GConnex_Eleves, true);
  const uint32_t paul = Eleve(u"Martin", u"Paul", a);
  TypeAuthentifiant authentifiant;
  FEleves.AuthentifiantPropre(paul, authentifiant);
  EXPECT_EQ(authentifiant.Login.GetLogin(), u"PAUL1");
  EXPECT_EQ(FEleves.NumeroAuthentifiantDIndividu(paul, GAut_Tarvik), a);
  TypeLoginCrypte login;
  FEleves.IdentifiantPropre(paul, login);
  EXPECT_EQ(login.GetLogin(), u"PAUL1");
  TypeMotDePasseCrypte motDePasse;
  FEleves.MotDePassePropre(paul, motDePasse);
  EXPECT_EQ(motDePasse.GetMotDePasse(), u"SECRET");
  EXPECT_TRUE(FEleves.MasquerMotDePassePropre(paul));
  FEleves.MotDePassePropreAffichable(paul, motDePasse);
  EXPECT_EQ(motDePasse.GetMotDePasse(), u"*****");
  // No ENT credential: the table's defaults for that kind and population.
  FEleves.AuthentifiantENT(paul, authentifiant);
  EXPECT_EQ(authentifiant.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(authentifiant.GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(authentifiant.Login.GetLogin(), u"");
  FEleves.IdentifiantCAS(paul + 5, login);
  EXPECT_EQ(login.GetLogin(), u"");
  EXPECT_EQ(FEleves.NumeroAuthentifiantDIndividu(paul + 5, GAut_Tarvik), 0u);
  // Pupils have no grade-book credential.
  EXPECT_EQ(FEleves.NumeroAuthentifiantDIndividu(paul, GAut_Tessarin), 0u);
}

TEST_F(Requetes_AuthentifiantTest, MotDePasseVisibleQuandNonMasque) {
  const uint32_t paul = Eleve(u"Martin", u"Paul", Authentifiant(u"PAUL1", GAut_Tarvik, GConnex_Eleves));
  TypeMotDePasseCrypte motDePasse;
  FEleves.MotDePassePropreAffichable(paul, motDePasse);
  EXPECT_EQ(motDePasse.GetMotDePasse(), u"SECRET");
  EXPECT_FALSE(FEleves.MasquerMotDePassePropre(paul));
}

TEST_F(Requetes_AuthentifiantTest, CredentialCASRenseignee) {
  const uint32_t cas = Authentifiant(u"JEAN.CAS", GAut_CAS, GConnex_Eleves);
  const uint32_t casVide = Authentifiant(u"", GAut_CAS, GConnex_Resp);
  const uint32_t propre = Authentifiant(u"JEAN", GAut_Tarvik, GConnex_Eleves);
  EXPECT_TRUE(FEleves.EstAuthentifiantCASRenseigne(cas));
  EXPECT_FALSE(FEleves.EstAuthentifiantCASRenseigne(casVide));
  EXPECT_FALSE(FEleves.EstAuthentifiantCASRenseigne(propre));
  EXPECT_FALSE(FEleves.EstAuthentifiantCASRenseigne(0));
}

TEST_F(Requetes_AuthentifiantTest, MotsDePasseNeufs) {
  TypeMotDePasseCrypte motDePasse;
  FEleves.MotDePasseInitial(GAut_Tarvik, motDePasse);
  const Chaine initial = motDePasse.GetMotDePasse();
  ASSERT_EQ(initial.size(), 6u);
  EXPECT_EQ(initial.find_first_not_of(u"ABCDEFHJKMNPQRSTUVWXYZ2345789"), Chaine::npos);
  for (size_t i = 0; i < initial.size(); ++i) EXPECT_EQ(initial.find(initial[i]), i) << "repeated";
  FEleves.MotDePasseInitial(GAut_ENT, motDePasse);
  EXPECT_EQ(motDePasse.GetMotDePasse(), u"");
  FEleves.MotDePasseFort(motDePasse);
  EXPECT_EQ(motDePasse.GetMotDePasse().size(), 12u);
  FEleves.ChaineAleatoire(8, motDePasse);
  EXPECT_EQ(motDePasse.GetMotDePasse().size(), 8u);
}

TEST(Requetes_AuthentifiantPopulations, ChaquePopulationLitSesPropresChamps) {
  const auto base = NouvelleBaseXiTrvEssai();
  TRequetesAuthentifiantResponsable responsables(base->XiAuthentifiant(), base->XiResponsable());
  TRequetesAuthentifiantMaitreDeStage maitres(base->XiAuthentifiant(), base->XiMaitreDeStage());
  TRequetesAuthentifiantInspecteur inspecteurs(base->XiAuthentifiant(), base->XiInspecteurPedagogique());
  TRequetesAuthentifiantProfesseur professeurs(base->XiAuthentifiant(), base->XiProfesseur());
  EXPECT_EQ(responsables.GenreConnexion(), GConnex_Resp);
  EXPECT_EQ(maitres.GenreConnexion(), GConnex_MaitresStages);
  EXPECT_EQ(inspecteurs.GenreConnexion(), GConnex_Academie);

  TypeResponsable responsable{};
  responsable.Nom = u"Durand";
  responsable.Prenoms = u"Luc Marc";
  responsable.IdPrv = cIdPrvResponsableAucun;
  responsable.NumeroAuthentifiantENT = 7;
  const uint32_t r = CreerLigne(*base->XiResponsable(), responsable);
  Chaine nom;
  Chaine prenom;
  responsables.NomEtPrenomDIndividu(r, nom, prenom);
  EXPECT_EQ(prenom, u"Luc Marc");
  EXPECT_EQ(responsables.NumeroAuthentifiantDIndividu(r, GAut_ENT), 7u);
  EXPECT_EQ(responsables.IndividuDAuthentifiant(7, GAut_ENT), r);

  TypeMaitreDeStage maitre{};
  maitre.Nom = u"Leroy";
  maitre.Prenoms = u"Anne";
  maitre.NumeroAuthentifiantCAS = 9;
  const uint32_t m = CreerLigne(*base->XiMaitreDeStage(), maitre);
  maitres.NomEtPrenomDIndividu(m, nom, prenom);
  EXPECT_EQ(prenom, u"Anne");
  EXPECT_EQ(maitres.IndividuDAuthentifiant(9, GAut_CAS), m);
  EXPECT_EQ(maitres.NumeroAuthentifiantDIndividu(m, GAut_CAS), 9u);

  TypeInspecteurPedagogique inspecteur{};
  inspecteur.Nom = u"Petit";
  inspecteur.NumeroAuthentifiant = 11;
  const uint32_t i = CreerLigne(*base->XiInspecteurPedagogique(), inspecteur);
  EXPECT_EQ(inspecteurs.IndividuDAuthentifiant(11, GAut_Tarvik), i);
  EXPECT_EQ(inspecteurs.IndividuDAuthentifiant(11, GAut_Tessarin), 0u);

  TypeProfesseur professeur{};
  professeur.Nom = u"Moreau";
  professeur.NumeroAuthentifiantTessarin = 13;
  const uint32_t p = CreerLigne(*base->XiProfesseur(), professeur);
  EXPECT_EQ(professeurs.NumeroAuthentifiantDIndividu(p, GAut_Tessarin), 13u);
  EXPECT_EQ(professeurs.IndividuDAuthentifiant(13, GAut_Tessarin), p);
  EXPECT_THROW(professeurs.NomEtPrenomDIndividu(p + 1, nom, prenom), EExceptionArticleInexistant);
}

}  // namespace

}  // namespace Requetes_AuthentifiantTest
