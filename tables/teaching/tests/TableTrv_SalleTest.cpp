// The rooms: defaults of a new room, the unique name, the protected empty
// room (its number follows rollbacks and emptying), the finders and the
// multiple-room test.
#include "tables/timetable/TableTrv_Salle.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"
#include "tables/teaching/tests/SallesEtRessourcesEssai.h"

namespace TableTrv_SalleTest {

TEST(TableTrv_Salle, ValeursParDefaut) {
  TSallesEtRessourcesEssai essai;
  TypeSalle salle;
  salle.NombreDOccurences = 7;
  salle.NumeroSalleGEP = 3;
  salle.Capacite = 30;
  essai.Salles->InitialiserArticle(salle);
  EXPECT_EQ(salle.NombreDOccurences, 1);
  EXPECT_EQ(salle.NumeroSite, essai.Cours.Sites->NumeroSitePrincipal());
  EXPECT_NE(salle.NumeroSite, 0u);
  EXPECT_EQ(salle.NumeroSalleGEP, 0u);
  EXPECT_EQ(salle.Capacite, 0u);
  EXPECT_FALSE(salle.EstExtraite);
}

TEST(TableTrv_Salle, NomUniqueEtReferences) {
  TSallesEtRessourcesEssai essai;
  const uint32_t b12 = essai.CreerSalle(u"B12");
  EXPECT_THROW(essai.CreerSalle(u"b12"), EExceptionCreationImpossible);
  EXPECT_EQ(essai.Salles->NumeroSalleDeNom(u"B12"), b12);
  EXPECT_EQ(essai.Salles->NumeroSalleDeNom(u"B13"), 0u);
  TypeSalle salle;
  essai.Salles->InitialiserArticle(salle);
  salle.Nom = u"Labo";
  salle.NumeroSite = 0;
  EXPECT_THROW(essai.Salles->Creer(salle), EExceptionReferencementInvalide);
  salle.NumeroSite = essai.Cours.Sites->NumeroSitePrincipal();
  salle.NumeroSalleGEP = 1;  // no import room yet
  EXPECT_THROW(essai.Salles->Creer(salle), EExceptionReferencementInvalide);
  TypeSalleGEP salleGEP;
  essai.SallesGEP->InitialiserArticle(salleGEP);
  salleGEP.Nom = u"LABO";
  salle.NumeroSalleGEP = essai.SallesGEP->Creer(salleGEP);
  const uint32_t labo = essai.Salles->Creer(salle);
  EXPECT_EQ(VecteurDe(essai.Salles->NumerosSallesDeSalleGEP(salle.NumeroSalleGEP)), std::vector<uint32_t>{labo});
  EXPECT_EQ(VecteurDe(essai.Salles->NumerosSallesDeSite(salle.NumeroSite)), (std::vector<uint32_t>{b12, labo}));
  EXPECT_EQ(essai.Salles->NumerosSallesDeSite(salle.NumeroSite + 1).Count(), 0);
  EXPECT_THROW(essai.Cours.Sites->Supprimer(salle.NumeroSite), Exception);
}

TEST(TableTrv_Salle, SalleVideProtegee) {
  TSallesEtRessourcesEssai essai;
  EXPECT_EQ(essai.Salles->NumeroSalleVide(), 0u);
  const uint32_t vide = essai.CreerSalleVide();
  const uint32_t b12 = essai.CreerSalle(u"B12");
  EXPECT_EQ(essai.Salles->NumeroSalleVide(), vide);
  EXPECT_FALSE(essai.Salles->EstModifiable(vide));
  EXPECT_FALSE(essai.Salles->EstSupprimable(vide));
  EXPECT_TRUE(essai.Salles->EstModifiable(b12));
  EXPECT_TRUE(essai.Salles->EstSupprimable(b12));
  essai.Salles->Vider();
  EXPECT_EQ(essai.Salles->NumeroSalleVide(), 0u);
  EXPECT_TRUE(essai.Salles->EstSupprimable(vide));
}

TEST(TableTrv_Salle, SalleVideSuitLesTransactions) {
  TSallesEtRessourcesEssai essai;
  essai.Salles->DebuterTransaction();
  const uint32_t vide = essai.CreerSalleVide();
  EXPECT_EQ(essai.Salles->NumeroSalleVide(), vide);
  essai.Salles->Rollback();
  EXPECT_EQ(essai.Salles->NumeroSalleVide(), 0u);
  EXPECT_FALSE(essai.Salles->ArticleExiste(vide));
}

TEST(TableTrv_Salle, SalleMultiple) {
  TSallesEtRessourcesEssai essai;
  const uint32_t simple = essai.CreerSalle(u"B12");
  const uint32_t multiple = essai.CreerSalle(u"Gymnase", 2);
  EXPECT_FALSE(essai.Salles->EstSalleMultiple(simple));
  EXPECT_TRUE(essai.Salles->EstSalleMultiple(multiple));
  EXPECT_FALSE(essai.Salles->EstSalleMultiple(0));
  EXPECT_FALSE(essai.Salles->EstSalleMultiple(multiple + 1));
}

}  // namespace TableTrv_SalleTest
