// The regimes: lookups by long label, the meals of a regime (including a
// stored byte with bits beyond the two meals), the list by label.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/reference/tests/BaseListesEssai.h"

namespace TableTrv_RegimeEleveTest {

TEST(TableTrv_RegimeEleve, RegimesParLibelle) {
  TBaseListesEssai base;
  TXiRegimeEleve* table = base.B->Regimes;
  EXPECT_EQ(table->GetRegimeSansLibelle(), 0u);
  const uint32_t interne = base.CreerRegime(u"INTERNE", TypeRepasEleve{RepasMidi, RepasSoir}, u"4");
  const uint32_t externe = base.CreerRegime(u"EXTERNE", TypeRepasEleve{}, u"0");
  const uint32_t demi = base.CreerRegime(u"DEMI-PENSIONNAIRE", TypeRepasEleve{RepasMidi}, u"2");
  const uint32_t vide = base.CreerRegime(u"", TypeRepasEleve{}, u"0");
  EXPECT_THROW(base.CreerRegime(u"EXTERNE", TypeRepasEleve{}), EExceptionCreationImpossible);

  EXPECT_EQ(table->NumeroRegimeDeLibelle(u"EXTERNE"), externe);
  // Labels compare as the unique index compares them: case ignored, accents
  // and blanks kept.
  EXPECT_EQ(table->NumeroRegimeDeLibelle(u"externe"), externe);
  EXPECT_THROW(base.CreerRegime(u"Externe", TypeRepasEleve{}), EExceptionCreationImpossible);
  EXPECT_EQ(table->NumeroRegimeDeLibelle(u"EXTERNE "), 0u);
  EXPECT_EQ(table->NumeroRegimeDeLibelle(u"EXTÉRNE"), 0u);
  EXPECT_EQ(table->NumeroRegimeDeLibelle(u"INCONNU"), 0u);
  EXPECT_EQ(table->GetRegimeSansLibelle(), vide);

  const TypeListeCardinal parLibelle = table->GetRegimesParLibelle();
  const uint32_t attendus[] = {vide, demi, externe, interne};
  ASSERT_EQ(parLibelle.Count(), 4);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(parLibelle.Element(i), attendus[i]) << i;
}

TEST(TableTrv_RegimeEleve, RepasDUnRegime) {
  TBaseListesEssai base;
  TXiRegimeEleve* table = base.B->Regimes;
  const uint32_t interne = base.CreerRegime(u"INTERNE", TypeRepasEleve{RepasMidi, RepasSoir});
  const uint32_t externe = base.CreerRegime(u"EXTERNE", TypeRepasEleve{});
  const uint32_t demi = base.CreerRegime(u"DEMI-PENSIONNAIRE", TypeRepasEleve{RepasMidi});
  const uint32_t soir = base.CreerRegime(u"SOIR", TypeRepasEleve{RepasSoir});
  // A row from the main server whose byte holds bits beyond the two meals.
  TypeRegimeEleve brut;
  table->InitialiserArticle(brut);
  brut.LibelleLong = u"BRUT";
  brut.GenreRegime.FOctets[0] = 0x84;
  const uint32_t octet = table->Creer(brut);

  const struct {
    const char* nom;
    uint32_t regime;
    uint8_t repas;
    bool attendu;
  } cas[] = {
      {"interne midi", interne, RepasMidi, true},
      {"interne soir", interne, RepasSoir, true},
      {"externe midi", externe, RepasMidi, false},
      {"externe soir", externe, RepasSoir, false},
      {"demi midi", demi, RepasMidi, true},
      {"demi soir", demi, RepasSoir, false},
      {"soir midi", soir, RepasMidi, false},
      {"soir soir", soir, RepasSoir, true},
      {"absent", 99, RepasMidi, false},
      {"zéro", 0, RepasMidi, false},
      {"bit 2 stocké", octet, 2, true},
      {"bit 7 stocké", octet, 7, true},
      {"bit 3 absent", octet, 3, false},
      {"repas 8", interne, 8, false},
      {"repas 255", interne, 255, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(table->EstRegimeAvecRepas(c.regime, static_cast<TypeGenreRepasEleve>(c.repas)), c.attendu) << c.nom;
  EXPECT_TRUE(table->EstRegimeAvecRepasMidi(demi));
  EXPECT_FALSE(table->EstRegimeAvecRepasMidi(externe));
  EXPECT_FALSE(table->EstRegimeAvecRepasMidi(soir));
}

}  // namespace TableTrv_RegimeEleveTest
