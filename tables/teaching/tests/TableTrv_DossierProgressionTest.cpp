// The progression folders: the required progression, the listings by
// Ordre with and without the folders at 0 or below, and the last place.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/teaching/tests/ProgressionsEssai.h"

namespace TableTrv_DossierProgressionTest {

using V = std::vector<uint32_t>;

namespace {

struct TDossiersProgressionEssai : TProgressionsEssai {
  TDossiersProgressionEssai() {
    Progression = CreerProgression(u"Alg\u00e8bre", CreerNiveau(u"2NDE"), CreerMatiere(u"MATHS"));
  }
  uint32_t Progression;
};

}  // namespace

TEST(TableTrv_DossierProgression, ProgressionObligatoire) {
  TDossiersProgressionEssai essai;
  EXPECT_THROW(essai.CreerDossier(0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDossier(999, 1), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerDossier(essai.Progression, 1), 0u);
}

TEST(TableTrv_DossierProgression, DossiersParOrdre) {
  TDossiersProgressionEssai essai;
  const uint32_t d3 = essai.CreerDossier(essai.Progression, 3);
  const uint32_t d1 = essai.CreerDossier(essai.Progression, 1);
  const uint32_t d0 = essai.CreerDossier(essai.Progression, 0);
  const uint32_t d2 = essai.CreerDossier(essai.Progression, 2);
  const uint32_t negatif = essai.CreerDossier(essai.Progression, -1);
  EXPECT_EQ(Vecteur(essai.Dossiers->NumerosTousDossiersDeProgression(essai.Progression)), (V{negatif, d0, d1, d2, d3}));
  EXPECT_EQ(Vecteur(essai.Dossiers->NumerosDossiersDeProgression(essai.Progression)), (V{d1, d2, d3}));
  EXPECT_EQ(Vecteur(essai.Dossiers->NumerosDossiersDeProgressionDepuisOrdre(essai.Progression, 2)), (V{d2, d3}));
  // Folders at 0 or below stay out, whatever the bound.
  EXPECT_EQ(Vecteur(essai.Dossiers->NumerosDossiersDeProgressionDepuisOrdre(essai.Progression, -5)), (V{d1, d2, d3}));
  EXPECT_EQ(essai.Dossiers->DernierOrdreDeProgression(essai.Progression), 3);
  EXPECT_EQ(essai.Dossiers->OrdreDeDossier(d2), 2);
  EXPECT_EQ(essai.Dossiers->NumeroProgressionDeDossier(d2), essai.Progression);
  EXPECT_EQ(essai.Dossiers->OrdreDeDossier(999), 0);
  EXPECT_EQ(essai.Dossiers->NumeroProgressionDeDossier(999), 0u);
}

TEST(TableTrv_DossierProgression, DernierOrdreSansDossier) {
  TDossiersProgressionEssai essai;
  EXPECT_EQ(essai.Dossiers->DernierOrdreDeProgression(essai.Progression), 0);
  EXPECT_EQ(essai.Dossiers->NumerosTousDossiersDeProgression(essai.Progression).Length(), 0);
  // A progression whose only folder is below 0.
  essai.CreerDossier(essai.Progression, -2);
  EXPECT_EQ(essai.Dossiers->DernierOrdreDeProgression(essai.Progression), -2);
}

}  // namespace TableTrv_DossierProgressionTest
