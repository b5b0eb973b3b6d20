// The default automatic naming of class parts and partitions.
#include "tables/settings/Type_NommagePartieTrv.h"

#include <gtest/gtest.h>

namespace Type_NommagePartieTrvTest {

TEST(NommagePartie, ValeursParDefaut) {
  const TypeNommagePartie n = NommagePartieParDefaut();
  EXPECT_TRUE(n.FPrefixerAvecClasse);
  EXPECT_TRUE(n.FPrefixerAvecMatiere);
  EXPECT_EQ(n.FPrefixeStd, u"P#");
  EXPECT_EQ(n.FNomPartieFille, u"Filles");
  EXPECT_EQ(n.FNomPartieGarcon, u"Garçons");
  EXPECT_EQ(n.FNomPartie1Tiers, u"1Tiers");
  EXPECT_EQ(n.FNomPartie2Tiers, u"2Tiers");
  EXPECT_EQ(n.FPartitionDedoublement, u"Dédoublement");
  EXPECT_EQ(n.FPartitionUnTiersDeuxTiers, u"UnTiersDeuxTiers");
  EXPECT_EQ(n.FPartitionGarconsFilles, u"Fille/Garçon");
  EXPECT_EQ(n.FPartitionArbitraire, u"Partition");
  EXPECT_TRUE(n.FPrefixerPartiesDblAvecClasse);
  EXPECT_EQ(n.FSuffixePartiesDbl, u"P.#");
}

}  // namespace Type_NommagePartieTrvTest
