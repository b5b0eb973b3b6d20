// The spans of dates of the internship sessions: the required session and
// the spans of a session in order of their first day.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/meetings/TableTrv_DatesSession.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_DatesSessionTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_DatesSession, SessionObligatoire) {
  TStagesEssai essai;
  essai.CreerContexte();
  EXPECT_THROW(essai.CreerDatesSession(0, 46000, 46010), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDatesSession(essai.Session + 50, 46000, 46010), EExceptionReferencementInvalide);
  const uint32_t dates = essai.CreerDatesSession(essai.Session, 46000, 46010);
  // A session that still has spans is not deleted before them.
  EXPECT_THROW(essai.Sessions->Supprimer(essai.Session), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.DatesSession->Supprimer(dates));
  EXPECT_TRUE(essai.Sessions->Supprimer(essai.Session));
}

TEST(TableTrv_DatesSession, DatesDeSessionParPremierJour) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t autre = essai.CreerSession(u"Juin", essai.Type);
  const uint32_t fin = essai.CreerDatesSession(essai.Session, 46100, 46110);
  const uint32_t debut = essai.CreerDatesSession(essai.Session, 46000, 46010);
  const uint32_t autreDates = essai.CreerDatesSession(autre, 45000, 45010);
  // Neither order nor overlap is checked; equal starts by number.
  const uint32_t memeDebut = essai.CreerDatesSession(essai.Session, 46000, 45990);
  EXPECT_EQ(Vecteur(essai.DatesSession->NumerosDatesDeSession(essai.Session)), (V{debut, memeDebut, fin}));
  EXPECT_EQ(Vecteur(essai.DatesSession->NumerosDatesDeSession(autre)), (V{autreDates}));
  EXPECT_EQ(essai.DatesSession->NumerosDatesDeSession(999).Length(), 0);
  TypeDatesSession nouvelle;
  nouvelle.DateDebut = 3;
  nouvelle.NumeroSession = 4;
  essai.DatesSession->InitialiserArticle(nouvelle);
  EXPECT_EQ(nouvelle.DateDebut, 0);
  EXPECT_EQ(nouvelle.NumeroSession, 0u);
}

}  // namespace TableTrv_DatesSessionTest
