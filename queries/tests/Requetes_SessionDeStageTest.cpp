// The date ranges of an internship session.
#include "queries/Requetes_SessionDeStage.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/DateHeure.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_DatesSession.h"
#include "tables/internships/TableTrv_SessionDeStage.h"

namespace Requetes_SessionDeStageTest {

namespace {

TEST(Requetes_SessionDeStage, DatesDansLOrdreDuDebut) {
  const auto base = NouvelleBaseXiTrvEssai();
  const uint32_t session = CreerLigneAvec(*base->XiSessionDeStage(), &TypeSessionDeStage::Libelle, Chaine(u"S1"));
  for (int jour : {20, 3}) {
    TypeDatesSession dates{};
    dates.NumeroSession = session;
    dates.DateDebut = EncodeDate(2026, 1, jour);
    dates.DateFin = EncodeDate(2026, 1, jour + 4);
    CreerLigne(*base->XiDatesSession(), dates);
  }
  TRequetesSessionDeStage requetes(base->XiSessionDeStage(), base->XiDatesSession(), base->ParametresAnnee());
  TIntervalDatetimeDynArray dates;
  requetes.DatesDeSession(session, dates);
  ASSERT_EQ(dates.Length(), 2);
  EXPECT_EQ(dates[0].DateDebut, EncodeDate(2026, 1, 3));
  EXPECT_EQ(dates[1].DateFin, EncodeDate(2026, 1, 24));
  requetes.DatesDeSession(session + 1, dates);
  EXPECT_EQ(dates.Length(), 0);
}

}  // namespace

}  // namespace Requetes_SessionDeStageTest
