// The holidays: unique first and last days, and the holiday containing a
// date (its first and last days included, a later time of the last day
// excluded).
#include "tables/timetable/TableTrv_JourFerie.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"

namespace TableTrv_JourFerieTest {

namespace {

class TableTrv_JourFerieTest : public ::testing::Test {
 protected:
  uint32_t Creer(TDateTime ADebut, TDateTime AFin, const char16_t* ALibelle = u"") {
    TypeJourFerie jour;
    FTable->InitialiserArticle(jour);
    jour.DateDebut = ADebut;
    jour.DateFin = AFin;
    jour.Libelle = ALibelle;
    return FTable->Creer(jour);
  }

  std::unique_ptr<TXiJourFerie> FTable{new TXiJourFerie()};
};

TEST_F(TableTrv_JourFerieTest, DatesUniques) {
  Creer(46000, 46002, u"Pont");
  EXPECT_THROW(Creer(46000, 46001), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(45990, 46002), EExceptionCreationImpossible);
  EXPECT_EQ(Creer(46010, 46010, u"Férié"), 2u);
}

TEST_F(TableTrv_JourFerieTest, JourFerieDeDate) {
  const uint32_t pont = Creer(46000, 46002);
  const uint32_t ferie = Creer(46010, 46010);
  const struct {
    TDateTime Date;
    uint32_t Numero;
  } kCas[] = {
      {45999, 0},         {46000, pont},   {46001.5, pont}, {46002, pont},
      {46002.25, 0},      {46003, 0},      {46010, ferie},  {46010.5, 0},
      {46011, 0},         {40000, 0},      {50000, 0},
  };
  for (const auto& c : kCas) {
    EXPECT_EQ(FTable->NumeroJourFerieDeDate(c.Date), c.Numero) << c.Date;
    EXPECT_EQ(FTable->EstJourFerie(c.Date), c.Numero != 0) << c.Date;
  }
}

TEST_F(TableTrv_JourFerieTest, SansJourFerie) {
  EXPECT_EQ(FTable->NumeroJourFerieDeDate(46000), 0u);
  EXPECT_FALSE(FTable->EstJourFerie(46000));
}

}  // namespace

}  // namespace TableTrv_JourFerieTest
