#include "link/XiOrdreReseau.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "link/CodesOrdreReseau.h"

namespace XiOrdreReseauTest {

struct TraitementsEssai {
  int Premier = 0;
  int Second = 0;
  bool TraiterPremier(const TSockAddrIn&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t) {
    ++Premier;
    return true;
  }
  bool TraiterSecond(const TSockAddrIn&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t) {
    ++Second;
    return true;
  }
};

TEST(XiOrdreReseau, TaillesPlafonnees) {
  TXiOrdreReseau ordres;
  ordres.EnregistrerOrdre(0x70003, u"CM_ENVOYER_OrdreReseau", 277, 4294967295u, {});
  ordres.EnregistrerOrdre(0x99, u"X", 209715201u, 209715200u, {});
  const TypeOrdreReseau* ordre = ordres.TrouverOrdre(0x70003);
  ASSERT_NE(ordre, nullptr);
  EXPECT_EQ(ordre->TailleMin, 277u);
  EXPECT_EQ(ordre->TailleMax, 209715200u);
  EXPECT_FALSE(ordre->TraitementOrdre);
  EXPECT_EQ(ordres.TrouverOrdre(0x99)->TailleMin, 209715200u);
  EXPECT_EQ(ordres.TrouverOrdre(0x99)->TailleMax, 209715200u);
}

TEST(XiOrdreReseau, LePremierEnregistreGagne) {
  TXiOrdreReseau ordres;
  TraitementsEssai traitements;
  ordres.EnregistrerOrdre(cOrdreDeconnexion, TypeTraitementOrdre(&traitements, &TraitementsEssai::TraiterPremier));
  ordres.EnregistrerOrdre(CM_DECONNEXION, u"AUTRE", 1, 2,
                          TypeTraitementOrdre(&traitements, &TraitementsEssai::TraiterSecond));
  EXPECT_EQ(ordres.NombreOrdres(), 2u);
  const TypeOrdreReseau* ordre = ordres.TrouverOrdre(CM_DECONNEXION);
  ASSERT_NE(ordre, nullptr);
  EXPECT_EQ(ordre->Nom, u"CM_DECONNEXION");
  EXPECT_EQ(ordre->TailleMin, 16u);
  EXPECT_EQ(ordre->TailleMax, 16u);
  ordre->TraitementOrdre(TSockAddrIn{}, TypeInfosEchange{}, CM_DECONNEXION, nullptr, 0);
  EXPECT_EQ(traitements.Premier, 1);
  EXPECT_EQ(traitements.Second, 0);
}

TEST(XiOrdreReseau, NomOrdre) {
  TXiOrdreReseau ordres;
  ordres.EnregistrerOrdre(cOrdreEnvoyerOrdreReseau, {});
  ordres.EnregistrerOrdre(cOrdreDemanderHost, {});
  EXPECT_EQ(ordres.NomOrdre(CM_ENVOYER_OrdreReseau), u"CM_ENVOYER_OrdreReseau");
  EXPECT_EQ(ordres.NomOrdre(3), u"CM_DEMANDER_HOST");
  EXPECT_EQ(ordres.NomOrdre(0x40101), u"40101");
  EXPECT_EQ(ordres.NomOrdre(0xA0001), u"A0001");
  EXPECT_EQ(ordres.TrouverOrdre(0x40101), nullptr);
}

}  // namespace XiOrdreReseauTest
