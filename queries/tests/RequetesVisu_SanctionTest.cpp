// Display texts of sanctions.
#include "queries/RequetesVisu_Sanction.h"

#include <gtest/gtest.h>

#include "queries/tests/VieScolaireEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Sanction.h"

namespace RequetesVisu_SanctionTest {

namespace {

TEST(RequetesVisu_Sanction, TextesDUneSanction) {
  TDossierVieScolaireEssai essai;
  TRequetesVisuSanction& visu = *essai.VisuSanction;
  TypeNatureSanction nature{};
  nature.Libelle = u"Avertissement";
  TypeSanction sanction{};
  sanction.NumeroNatureSanction = CreerLigne(*essai.Base->XiNatureSanction(), nature);
  sanction.DateDemande = EncodeDate(2026, 1, 12);
  sanction.Commentaire = u"Premier\r\nsecond\rtroisième";
  const uint32_t numero = CreerLigne(*essai.Base->XiSanction(), sanction);
  EXPECT_EQ(visu.CommentaireSanction(numero, false), u"Premier\r\nsecond\rtroisième");
  EXPECT_EQ(visu.CommentaireSanction(numero, true), u"Premier second\rtroisième");
  EXPECT_EQ(visu.DateDemandeSanction(numero), u"12/01/2026");
  EXPECT_EQ(visu.NatureSanction(numero), u"Avertissement");
  EXPECT_EQ(visu.CommentaireSanction(99, true), u"");
  EXPECT_EQ(visu.DateDemandeSanction(99), u"");
  EXPECT_EQ(visu.NatureSanction(99), u"");
}

}  // namespace

}  // namespace RequetesVisu_SanctionTest
