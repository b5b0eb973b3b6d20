// The news items: references (category required, answer list and author
// optional), the unique title and the finders.
#include "tables/communication/TableTrv_InternetInfosDiverses.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_InternetInfosDiversesTest {

TEST(TableTrv_InternetInfosDiverses, References) {
  TInternetEssai essai;
  const uint32_t categorie = essai.CreerCategorie(u"Sorties");
  EXPECT_THROW(essai.CreerInfo(u"Sans catégorie", 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerInfo(u"Catégorie absente", categorie + 1), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerInfo(u"Simple", categorie, 0, tGI_Professeur, 0), 0u);
  EXPECT_THROW(essai.CreerInfo(u"Liste absente", categorie, 3), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerInfo(u"Auteur absent", categorie, 0, tGI_Professeur, 4), EExceptionReferencementInvalide);
  const uint32_t prof = TInternetEssai::CreerMembre(*essai.Professeurs, u"DUPONT");
  EXPECT_NE(essai.CreerInfo(u"Signée", categorie, 0, tGI_Professeur, prof), 0u);
  EXPECT_THROW(essai.CreerInfo(u"Simple", categorie), EExceptionCreationImpossible);
  EXPECT_THROW(essai.Categories->Supprimer(categorie), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_InternetInfosDiverses, Recherches) {
  TInternetEssai essai;
  const uint32_t sorties = essai.CreerCategorie(u"Sorties");
  const uint32_t sports = essai.CreerCategorie(u"Sports");
  const uint32_t liste = essai.CreerEnumere(u"Oui ou non");
  const uint32_t prof = TInternetEssai::CreerMembre(*essai.Professeurs, u"DUPONT");
  // Staff member 1 has the teacher's number: the kind tells them apart.
  TInternetEssai::CreerMembre(*essai.Personnels, u"BERNARD");
  const uint32_t personnel = TInternetEssai::CreerMembre(*essai.Personnels, u"MARTIN");
  const uint32_t i1 = essai.CreerInfo(u"Musée", sorties, liste, tGI_Professeur, prof);
  const uint32_t i2 = essai.CreerInfo(u"Match", sports, 0, tGI_Personnel, prof);
  const uint32_t i3 = essai.CreerInfo(u"Cinéma", sorties, liste, tGI_Professeur, prof);
  const uint32_t i4 = essai.CreerInfo(u"Cross", sports, 0, tGI_Personnel, personnel);
  TXiInternetInfosDiverses& infos = *essai.Infos;
  EXPECT_EQ(TexteNumerosEssai(infos.NumerosInfosDeCategorie(sorties)), TexteNumerosEssai({i1, i3}));
  EXPECT_EQ(TexteNumerosEssai(infos.NumerosInfosDeCategorie(sports)), TexteNumerosEssai({i2, i4}));
  EXPECT_EQ(TexteNumerosEssai(infos.NumerosInfosDEnumere(liste)), TexteNumerosEssai({i1, i3}));
  EXPECT_EQ(TexteNumerosEssai(infos.NumerosInfosDIndividu(prof, tGI_Professeur)), TexteNumerosEssai({i1, i3}));
  EXPECT_EQ(TexteNumerosEssai(infos.NumerosInfosDIndividu(prof, tGI_Personnel)), TexteNumerosEssai({i2}));
  EXPECT_EQ(infos.NumerosInfosDIndividu(prof, tGI_Inspecteur).Count(), 0);
  EXPECT_EQ(infos.NumerosInfosDeCategorie(999).Count(), 0);
}

}  // namespace TableTrv_InternetInfosDiversesTest
