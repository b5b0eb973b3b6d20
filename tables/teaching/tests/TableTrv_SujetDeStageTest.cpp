// The internship subjects: empty new rows and unique names.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_SujetDeStageTest {

TEST(TableTrv_SujetDeStage, NouveauSujet) {
  TXiSujetDeStage sujets;
  TypeSujetDeStage sujet;
  sujet.Libelle = u"x";
  sujets.InitialiserArticle(sujet);
  EXPECT_TRUE(sujet.Libelle.empty());
}

TEST(TableTrv_SujetDeStage, LibellesUniques) {
  TStagesEssai essai;
  const uint32_t accueil = essai.CreerSujet(u"Accueil");
  const uint32_t vente = essai.CreerSujet(u"Vente");
  EXPECT_THROW(essai.CreerSujet(u"Vente"), EExceptionCreationImpossible);
  EXPECT_EQ(TexteNumerosIndexEssai(essai.Sujets->FIndexLibelle), TexteNumerosEssai({accueil, vente}));
}

}  // namespace TableTrv_SujetDeStageTest
