// The grid's named sequences: a code exists once, whatever its case.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/timetable/TableTrv_Sequence.h"

namespace TableTrv_SequenceTest {

namespace {

uint32_t Creer(TXiSequence& ATable, const char16_t* ACode, uint32_t APlace, uint32_t ADuree) {
  TableTrv_Sequence::TypeSequence sequence;
  ATable.InitialiserArticle(sequence);
  sequence.CodeSequence = ACode;
  sequence.PlaceDebut = APlace;
  sequence.DureeSequence = ADuree;
  return ATable.Creer(sequence);
}

}  // namespace

TEST(TableTrv_Sequence, CodeUnique) {
  TXiSequence table;
  const uint32_t matin = Creer(table, u"MAT", 0, 4);
  const uint32_t soir = Creer(table, u"SOIR", 5, 3);
  EXPECT_THROW(Creer(table, u"mat", 1, 1), EExceptionCreationImpossible);
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, table.FIndexCodeSequence);
  std::vector<uint32_t> ordre;
  while (table.ParcoursSuivant(parcours)) ordre.push_back(parcours.NumeroCourant);
  EXPECT_EQ(ordre, (std::vector<uint32_t>{matin, soir}));
  TableTrv_Sequence::TypeSequence sequence;
  table.LireArticle(soir, sequence);
  EXPECT_EQ(uint32_t{sequence.PlaceDebut}, 5u);
  EXPECT_EQ(uint32_t{sequence.DureeSequence}, 3u);
}

}  // namespace TableTrv_SequenceTest
