#include "tables/lesson-book/TableTrv_ContenuDeCours.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/CahierDeTexteEssai.h"

namespace TableTrv_ContenuDeCoursTest {

TEST(TableTrv_ContenuDeCours, ContenusDeCategorie) {
  TCahierDeTexteEssai essai;
  const uint32_t cours = essai.CreerCategorie(u"Cours", OCCCDT_Pre_Cours);
  const uint32_t tp = essai.CreerCategorie(u"Travaux pratiques", OCCCDT_Pre_TP);
  const uint32_t a = essai.CreerContenu(u"A", cours);
  const uint32_t sans = essai.CreerContenu(u"Sans", 0);
  const uint32_t b = essai.CreerContenu(u"B", cours);
  EXPECT_EQ(TexteNumerosEssai(essai.Contenus->NumerosContenusDeCategorie(cours)),
            TexteNumerosEssai({a, b}));
  EXPECT_EQ(essai.Contenus->NumerosContenusDeCategorie(tp).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(essai.Contenus->NumerosContenusDeCategorie(0)), TexteNumerosEssai({sans}));
}

TEST(TableTrv_ContenuDeCours, ReferenceALaCategorie) {
  TCahierDeTexteEssai essai;
  EXPECT_THROW(essai.CreerContenu(u"A", 999), EExceptionReferencementInvalide);
  const uint32_t categorie = essai.CreerCategorie(u"Sortie");
  essai.CreerContenu(u"A", categorie);
  EXPECT_THROW(essai.Categories->Supprimer(categorie), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_ContenuDeCoursTest
