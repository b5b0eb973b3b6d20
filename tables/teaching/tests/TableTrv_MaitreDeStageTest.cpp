// The internship masters: defaults, the unique names per company, the
// credential references, the lookups by reference, names, loose names,
// logins and e-mail addresses, the contact details with their defaults.
#include "tables/internships/TableTrv_MaitreDeStage.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "foundation/LoginCrypte.h"
#include "tables/teaching/tests/MessagesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableTrv_MaitreDeStageTest {

namespace {

TypeLoginCrypte Login(const char16_t* ATexte) {
  TypeLoginCrypte login;
  login.SetLogin(ATexte);
  return login;
}

}  // namespace

TEST(TableTrv_MaitreDeStage, NouveauMaitre) {
  TMessagesEssai essai;
  TypeMaitreDeStage maitre;
  maitre.Nom = u"x";
  maitre.NumeroEntreprise = 4;
  maitre.DestinataireBulletin = maitre.DestinataireLettre = maitre.EstExtrait = false;
  essai.Maitres->InitialiserArticle(maitre);
  EXPECT_TRUE(maitre.Nom.empty());
  EXPECT_EQ(maitre.NumeroEntreprise, 0u);
  EXPECT_TRUE(maitre.DestinataireBulletin);
  EXPECT_TRUE(maitre.DestinataireLettre);
  EXPECT_TRUE(maitre.EstExtrait);
}

TEST(TableTrv_MaitreDeStage, NomsUniquesParEntreprise) {
  TMessagesEssai essai;
  const uint32_t e1 = essai.CreerEntreprise(u"A");
  const uint32_t e2 = essai.CreerEntreprise(u"B");
  const uint32_t m1 = essai.CreerMaitre(u"Roux", u"Paul", e1);
  const uint32_t m2 = essai.CreerMaitre(u"Roux", u"Paul", e2);
  EXPECT_THROW(essai.CreerMaitre(u"Roux", u"Paul", e1), EExceptionCreationImpossible);
  const uint32_t m3 = essai.CreerMaitre(u"Blanc", u"Eve", e1);
  EXPECT_EQ(Vecteur(essai.Maitres->NumerosMaitresDeStageDEntreprise(e1)), (std::vector<uint32_t>{m3, m1}));
  EXPECT_EQ(Vecteur(essai.Maitres->NumerosMaitresDeStageDeNomEtPrenoms(u"Roux", u"Paul")),
            (std::vector<uint32_t>{m1, m2}));
  EXPECT_EQ(Vecteur(essai.Maitres->NumerosMaitresDeStageDeCivilite(0)), (std::vector<uint32_t>{m1, m2, m3}));
}

TEST(TableTrv_MaitreDeStage, ReferencesDesAuthentifiants) {
  TMessagesEssai essai;
  const uint32_t entreprise = essai.CreerEntreprise(u"A");
  TypeMaitreDeStage maitre = essai.NouveauMaitre(u"Roux", u"Paul", entreprise);
  maitre.NumeroAuthentifiantENT = 0;
  EXPECT_THROW(essai.Maitres->Creer(maitre), EExceptionReferencementInvalide);
  maitre = essai.NouveauMaitre(u"Roux", u"Paul", entreprise);
  maitre.NumeroAuthentifiant = 0;
  EXPECT_THROW(essai.Maitres->Creer(maitre), EExceptionReferencementInvalide);
  maitre = essai.NouveauMaitre(u"Roux", u"Paul", 0);
  EXPECT_THROW(essai.Maitres->Creer(maitre), EExceptionReferencementInvalide);
  maitre = essai.NouveauMaitre(u"Roux", u"Paul", entreprise);
  maitre.NumeroAuthentifiantCAS = 0;
  const uint32_t numero = essai.Maitres->Creer(maitre);
  EXPECT_EQ(Vecteur(essai.Maitres->NumerosMaitresDeStageDAuthentifiant(maitre.NumeroAuthentifiant)),
            (std::vector<uint32_t>{numero}));
  EXPECT_EQ(Vecteur(essai.Maitres->NumerosMaitresDeStageDAuthentifiantENT(maitre.NumeroAuthentifiantENT)),
            (std::vector<uint32_t>{numero}));
  EXPECT_EQ(Vecteur(essai.Maitres->NumerosMaitresDeStageDAuthentifiantCAS(0)), (std::vector<uint32_t>{numero}));
}

TEST(TableTrv_MaitreDeStage, NomsApproches) {
  TMessagesEssai essai;
  const uint32_t entreprise = essai.CreerEntreprise(u"A");
  const uint32_t m = essai.CreerMaitre(u"Le Bihan", u"Anne-Hélène", entreprise);
  essai.CreerMaitre(u"Le Bihan", u"Anne", entreprise);
  EXPECT_EQ(Vecteur(essai.Maitres->NumerosMaitresDeStageDeNomEtPrenomsApproches(u"LEBIHAN", u"anne helene")),
            (std::vector<uint32_t>{m}));
  EXPECT_TRUE(Vecteur(essai.Maitres->NumerosMaitresDeStageDeNomEtPrenoms(u"LEBIHAN", u"anne helene")).empty());
  EXPECT_TRUE(Vecteur(essai.Maitres->NumerosMaitresDeStageDeNomEtPrenomsApproches(u"Bihan", u"Anne")).empty());
}

TEST(TableTrv_MaitreDeStage, Logins) {
  TMessagesEssai essai;
  const uint32_t entreprise = essai.CreerEntreprise(u"A");
  essai.CreerMaitre(u"Sans", u"CAS", entreprise);
  TypeMaitreDeStage maitre = essai.NouveauMaitre(u"Roux", u"Paul", entreprise);
  maitre.NumeroAuthentifiantCAS = essai.CreerAuthentifiant(u"cas.roux", GAut_CAS);
  const uint32_t avecCAS = essai.Maitres->Creer(maitre);
  EXPECT_EQ(Vecteur(essai.Maitres->NumerosMaitresDeStageDeLoginCAS(Login(u"cas.roux"))),
            (std::vector<uint32_t>{avecCAS}));
  EXPECT_TRUE(Vecteur(essai.Maitres->NumerosMaitresDeStageDeLoginCAS(Login(u"inconnu"))).empty());
  // maitre1 is the own login of the first master made by the fixture.
  EXPECT_EQ(essai.Maitres->NumeroMaitreDeStageDeLogin(Login(u"maitre1")), 1u);
  EXPECT_EQ(essai.Maitres->NumeroMaitreDeStageDeLogin(Login(u"cas.roux")), 0u);
  EXPECT_EQ(essai.Maitres->NumeroMaitreDeStageDeLogin(Login(u"inconnu")), 0u);
}

TEST(TableTrv_MaitreDeStage, AuthentifiantsDEmail) {
  TMessagesEssai essai;
  const uint32_t entreprise = essai.CreerEntreprise(u"A");
  const uint32_t m1 = essai.CreerMaitre(u"A", u"a", entreprise, essai.R.CreerCoordonnees(u"", u"", 0, u"Tuteur@X.fr"));
  TypeMaitreDeStage lu;
  essai.Maitres->LireArticle(m1, lu);
  TypeMaitreDeStage m2 = essai.NouveauMaitre(u"B", u"b", entreprise);
  m2.NumeroAuthentifiant = lu.NumeroAuthentifiant;
  m2.NumeroCoordonnees = essai.R.CreerCoordonnees(u"", u"", 0, u"tuteur@x.fr");
  essai.Maitres->Creer(m2);
  essai.CreerMaitre(u"C", u"c", entreprise, essai.R.CreerCoordonnees(u"", u"", 0, u"autre@x.fr"));
  EXPECT_EQ(Vecteur(essai.Maitres->NumerosAuthentifiantsDEmail(u"TUTEUR@x.FR")),
            (std::vector<uint32_t>{lu.NumeroAuthentifiant}));
  EXPECT_TRUE(Vecteur(essai.Maitres->NumerosAuthentifiantsDEmail(u"personne@x.fr")).empty());
}

TEST(TableTrv_MaitreDeStage, Coordonnees) {
  TMessagesEssai essai;
  const uint32_t entreprise = essai.CreerEntreprise(u"A");
  const uint32_t avec = essai.CreerMaitre(u"A", u"a", entreprise, essai.R.CreerCoordonnees(u"2 rue B"));
  TypeCoordonnees coordonnees;
  essai.Maitres->GetCoordonnees(avec, coordonnees);
  EXPECT_EQ(coordonnees.Adresse1, u"2 rue B");
  essai.Maitres->GetCoordonnees(99, coordonnees);
  EXPECT_TRUE(coordonnees.Adresse1.empty());
  EXPECT_TRUE(coordonnees.CourrierPapierAutorise);
}

}  // namespace TableTrv_MaitreDeStageTest
