// The date ranges of the internships: the required internship and the
// ranges of an internship by first day.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_DatesStageTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_DatesStage, DatesDeStage) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t stage = essai.CreerStage(essai.Eleve, essai.Session, essai.Entreprise, essai.Sujet);
  const uint32_t autre = essai.CreerStage(essai.Eleve, essai.Session, essai.Entreprise, essai.Sujet);
  EXPECT_THROW(essai.CreerDatesStage(0, 46000, 46001), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDatesStage(999, 46000, 46001), EExceptionReferencementInvalide);
  const uint32_t tard = essai.CreerDatesStage(stage, 46050, 46060);
  const uint32_t tot = essai.CreerDatesStage(stage, 46000, 46010);
  const uint32_t memeJour = essai.CreerDatesStage(stage, 46000, 46003);
  const uint32_t autresDates = essai.CreerDatesStage(autre, 45000, 45001);
  // Two ranges starting the same day come by number.
  EXPECT_EQ(Vecteur(essai.DatesStage->NumerosDatesDeStage(stage)), (V{tot, memeJour, tard}));
  EXPECT_EQ(Vecteur(essai.DatesStage->NumerosDatesDeStage(autre)), (V{autresDates}));
  EXPECT_EQ(essai.DatesStage->NumerosDatesDeStage(999).Length(), 0);
  EXPECT_THROW(essai.Stages->Supprimer(autre), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_DatesStageTest
