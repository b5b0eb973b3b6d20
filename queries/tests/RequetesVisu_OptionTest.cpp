// The label of a set of options and the name of an administrative-import
// group.
#include "queries/RequetesVisu_Option.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "queries/RequetesVisu_GroupeGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_Option.h"

namespace RequetesVisu_OptionTest {

namespace {

TEST(RequetesVisu_Option, LibelleDesOptionsRenseignees) {
  const auto base = NouvelleBaseXiTrvEssai();
  TRequetesVisuOption visu(base->XiOption());
  struct Cas {
    const char16_t* Option1;
    const char16_t* Option2;
    const char16_t* Option3;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {u"Latin", u"", u"", u"Latin"},
      {u"Latin", u"", u"Grec", u"Latin - Grec"},
      {u"Latin", u"Grec", u"Chinois", u"Latin - Grec - Chinois"},
      {u"", u"Grec", u"", u" - Grec"},
  };
  for (const Cas& c : cas) {
    TypeOption option{};
    option.Option1 = c.Option1;
    option.Option2 = c.Option2;
    option.Option3 = c.Option3;
    EXPECT_EQ(visu.LibelleOption(CreerLigne(*base->XiOption(), option)), c.Attendu);
  }
  EXPECT_EQ(visu.LibelleOption(0), u"");
}

TEST(RequetesVisu_Option, NomDeGroupeGEP) {
  const auto base = NouvelleBaseXiTrvEssai();
  TRequetesVisuGroupeGEP visu(base->XiGroupeGEP());
  const uint32_t groupe = CreerLigneAvec(*base->XiGroupeGEP(), &TypeGroupeGEP::Nom, Chaine(u"3LV2ESP"));
  EXPECT_EQ(visu.NomGroupeGEP(groupe), u"3LV2ESP");
  EXPECT_EQ(visu.NomGroupeGEP(0), u"");
}

}  // namespace

}  // namespace RequetesVisu_OptionTest
