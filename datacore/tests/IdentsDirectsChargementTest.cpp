#include "datacore/IdentsDirectsChargement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/tests/TablesEssai.h"

namespace IdentsDirectsChargementTest {

namespace {

// A row of the table with the ident given, created as a load creates it.
uint32_t CreerAvecIdent(TXiClasseT& ATable, uint32_t AIdent, const std::u16string& ANom) {
  TypeClasseT classe{AIdent, ANom, 0};
  return ATable.TXiCourant::Creer(&classe);
}

// Every ident up to AJusqua, and a few beyond, answered as the index answers.
void ExpectCommeLIndex(TXiClasseT& ATable, uint32_t AJusqua, const char* ACas) {
  for (uint32_t ident = 0; ident <= AJusqua + 3; ++ident)
    EXPECT_EQ(TIdentsDirectsChargement::NumeroDIdent(&ATable, ident), ATable.GetNumeroDIdent(ident))
        << ACas << " ident " << ident;
  for (uint32_t ident : {UINT32_MAX, UINT32_MAX - 1, 1u << 31})
    EXPECT_EQ(TIdentsDirectsChargement::NumeroDIdent(&ATable, ident), ATable.GetNumeroDIdent(ident)) << ACas;
}

}  // namespace

TEST(IdentsDirectsChargement, RepondCommeLIndexDesIdents) {
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Idents;
    uint32_t Lignes;  // rows of the read
  };
  const TCas kCas[] = {
      {"denses", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10},
      {"dans le desordre avec des trous", {9, 3, 12, 1, 40, 7}, 6},
      {"eparses", {1, 5000000, 4000000000u}, 3},
      {"table plus grande que la lecture", {1, 2, 3, 4, 5, 6, 7, 8}, 0},
  };
  for (const TCas& cas : kCas) {
    TXiClasseT table;
    for (uint32_t ident : cas.Idents) CreerAvecIdent(table, ident, u"n" + std::u16string(1, u'a' + ident % 26) +
                                                                      std::u16string(1, u'0' + ident % 10) +
                                                                      std::u16string(1, u'0' + ident / 10 % 10));
    ExpectCommeLIndex(table, 50, cas.Nom);
    const TIdentsDirectsChargement portee(cas.Lignes);
    ExpectCommeLIndex(table, 50, cas.Nom);
  }
  EXPECT_EQ(TIdentsDirectsChargement::NumeroDIdent(nullptr, 3), 0u);
}

// The table changes while the scope lives: a row deleted, its ident given
// to another row, rows added past the array. No answer names a row that no
// longer holds the ident.
TEST(IdentsDirectsChargement, UneTableQuiChangeNEstPasMalRepondue) {
  TXiClasseT table;
  for (uint32_t ident = 1; ident <= 20; ++ident)
    CreerAvecIdent(table, ident, u"c" + std::u16string(1, u'a' + ident % 26) + std::u16string(1, u'a' + ident / 26));
  const TIdentsDirectsChargement portee(20);
  ExpectCommeLIndex(table, 25, "avant");
  ASSERT_TRUE(table.TXiCourant::Supprimer(table.GetNumeroDIdent(5)));
  ExpectCommeLIndex(table, 25, "apres suppression");
  CreerAvecIdent(table, 5, u"nouvelle");
  CreerAvecIdent(table, 30, u"au-dela");
  ExpectCommeLIndex(table, 35, "apres creations");
  // The row holding ident 7 now holds 70.
  const uint32_t numero = table.GetNumeroDIdent(7);
  TypeClasseT modifiee{70, u"sept", 0};
  ASSERT_TRUE(table.TXiCourant::Modifier(numero, &modifiee));
  ExpectCommeLIndex(table, 75, "apres modification");
}

// A read of a table that refers to itself: the array is made while the
// table is empty and fills as its rows are found.
TEST(IdentsDirectsChargement, TableLueQuiSeReferenceElleMeme) {
  TXiClasseT table;
  const TIdentsDirectsChargement portee(100);
  for (uint32_t ident = 1; ident <= 100; ++ident) {
    CreerAvecIdent(table, ident, u"r" + std::u16string(1, u'a' + ident % 26) + std::u16string(1, u'a' + ident / 26));
    EXPECT_EQ(TIdentsDirectsChargement::NumeroDIdent(&table, ident), ident);
    EXPECT_EQ(TIdentsDirectsChargement::NumeroDIdent(&table, ident + 1), 0u);
  }
}

}  // namespace IdentsDirectsChargementTest
