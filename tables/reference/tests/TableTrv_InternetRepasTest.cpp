// The meals: one per day and meal time, found by their exact date-time.
#include "tables/communication/TableTrv_InternetRepas.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"

namespace TableTrv_InternetRepasTest {

TEST(TableTrv_InternetRepas, MidiEtSoir) {
  TInternetEssai essai;
  const TDateTime jour = 45000;
  const uint32_t midi = essai.CreerRepas(jour, u"Déjeuner");
  const uint32_t soir = essai.CreerRepas(jour + 0.5, u"Dîner");
  EXPECT_THROW(essai.CreerRepas(jour + 0.5), EExceptionCreationImpossible);
  TXiInternetRepas& repas = *essai.Repas;
  EXPECT_EQ(repas.NumeroRepasDeDate(jour), midi);
  EXPECT_EQ(repas.NumeroRepasDeDate(jour + 0.5), soir);
  EXPECT_EQ(repas.NumeroRepasDeDate(jour + 1.0 / 86400), 0u);
  EXPECT_EQ(repas.NumeroRepasDeDate(jour + 1), 0u);
}

}  // namespace TableTrv_InternetRepasTest
