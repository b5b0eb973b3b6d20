// The AHE entries: unique code and label, the same code with another label
// allowed, labels compared without regard to case.
#include "tables/people/TableTrv_AHE.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/teaching/tests/RelationsProfesseursEssai.h"

namespace TableTrv_AHETest {

TEST(TableTrv_AHE, CodeEtLibelle) {
  TRelationsProfesseursEssai essai;
  const uint32_t e1 = essai.CreerAHE(u"A01", u"Chorale");
  const uint32_t e2 = essai.CreerAHE(u"A01", u"Orchestre", TypeGenreAHE::Academie);
  EXPECT_NE(e2, 0u);
  EXPECT_THROW(essai.CreerAHE(u"A01", u"Chorale"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerAHE(u"a01", u"CHORALE"), EExceptionCreationImpossible);
  const uint32_t e3 = essai.CreerAHE(u"B02", u"Chorale", TypeGenreAHE::Academie);
  EXPECT_EQ(TexteTableauProfs(TableauNumerosDeCle(essai.AHE->FIndexLibelleGenre, {u"Chorale"})),
            TexteTableauProfs({e1, e3}));
  EXPECT_EQ(NumeroDeCle(essai.AHE->FIndexLibelleGenre, {u"Chorale", TypeGenreAHE::Academie}), e3);
}

}  // namespace TableTrv_AHETest
