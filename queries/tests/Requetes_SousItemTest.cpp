#include "queries/Requetes_SousItem.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace Requetes_SousItemTest {

namespace {

class Requetes_SousItemTest : public ::testing::Test {
 protected:
  Requetes_SousItemTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Requetes(Base->XiPalier(), Base->XiPilierDeCompetence(), Base->XiSousItem(),
                 Base->XiElementPilierDeCompetence(), Base->XiCompetence()) {}

  uint32_t Competence(uint32_t AElement, int32_t AOrdre) {
    TypeCompetence competence{};
    competence.NumeroElementPilierDeCompetence = AElement;
    competence.Ordre = AOrdre;
    competence.IdCompetence = u"C" + DepuisUtf8(std::to_string(AElement * 100 + static_cast<uint32_t>(AOrdre)));
    return CreerLigne(*Base->XiCompetence(), competence);
  }

  uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre) {
    TypeSousItem sousItem{};
    sousItem.NumeroCompetence = ACompetence;
    sousItem.Ordre = AOrdre;
    sousItem.Libelle = u"item " + DepuisUtf8(std::to_string(AOrdre));
    sousItem.IdSousItem = u"S" + DepuisUtf8(std::to_string(ACompetence * 100 + static_cast<uint32_t>(AOrdre)));
    return CreerLigne(*Base->XiSousItem(), sousItem);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesSousItem Requetes;
};

TEST_F(Requetes_SousItemTest, CodeNouveauSousItemSuitLeCompteurDIdents) {
  TypePilierDeCompetence pilier{};
  pilier.Code = u"MATH";
  const uint32_t math = CreerLigne(*Base->XiPilierDeCompetence(), pilier);
  SousItem(0, 1);
  SousItem(0, 2);
  // The last ident given was 41, whatever the number of sub-items left.
  Base->XiSousItem()->SetDernierIdent(41);
  Chaine code = u"avant";
  Requetes.CodeNouveauSousItem(math, code);
  EXPECT_EQ(code, u"MATH.42");
  Requetes.CodeNouveauSousItem(math + 1, code);
  EXPECT_EQ(code, u"");
}

TEST_F(Requetes_SousItemTest, SousItemsDElement) {
  TypeElementPilierDeCompetence element{};
  element.Ordre = 1;
  const uint32_t numeroElement = CreerLigne(*Base->XiElementPilierDeCompetence(), element);
  const uint32_t deuxieme = Competence(numeroElement, 2);
  const uint32_t premiere = Competence(numeroElement, 1);
  Competence(numeroElement + 1, 1);
  const uint32_t a = SousItem(premiere, 3);
  const uint32_t b = SousItem(premiere, 1);
  const uint32_t c = SousItem(deuxieme, 2);

  TypeListeCardinal sousItems;
  Requetes.SousItemsDElement(numeroElement, sousItems);
  ASSERT_EQ(sousItems.Count(), 3);
  EXPECT_EQ(sousItems.Element(0), b);
  EXPECT_EQ(sousItems.Element(1), a);
  EXPECT_EQ(sousItems.Element(2), c);

  Requetes.SousItemsDElementTries(numeroElement, sousItems);
  ASSERT_EQ(sousItems.Count(), 3);
  EXPECT_EQ(sousItems.Element(0), b);
  EXPECT_EQ(sousItems.Element(1), c);
  EXPECT_EQ(sousItems.Element(2), a);

  Requetes.SousItemsDElement(0, sousItems);
  EXPECT_EQ(sousItems.Count(), 0);
}

}  // namespace

}  // namespace Requetes_SousItemTest
