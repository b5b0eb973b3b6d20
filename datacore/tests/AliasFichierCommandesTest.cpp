#include "datacore/AliasFichierCommandes.h"

#include <gtest/gtest.h>

namespace AliasFichierCommandesTest {

// Two classes of this test only, named so that no other test has them.
class TCommandeAliasA : public TObject {
  MK_CLASSE(TCommandeAliasA);
};
class TCommandeAliasB : public TCommandeAliasA {
  MK_CLASSE(TCommandeAliasB);
};
class TCommandeAliasC : public TObject {
  MK_CLASSE(TCommandeAliasC);
};
class TCommandeAliasD : public TObject {
  MK_CLASSE(TCommandeAliasD);
};

MK_DEFINIR_CLASSE(TCommandeAliasA, TObject, nullptr)
MK_DEFINIR_CLASSE(TCommandeAliasB, TCommandeAliasA, nullptr)
MK_DEFINIR_CLASSE(TCommandeAliasC, TObject, nullptr)
MK_DEFINIR_CLASSE(TCommandeAliasD, TObject, nullptr)

TEST(AliasFichierCommandes, DeclarationEtRecherche) {
  AliasFichierCommandes::DeclarerAlias(TCommandeAliasA::StaticClass(), u"XA");
  Chaine alias;
  ASSERT_TRUE(AliasFichierCommandes::AliasDeClasse(TCommandeAliasA::StaticClass(), alias));
  EXPECT_EQ(alias, u"XA");
  // A derived class has no alias of its own.
  EXPECT_FALSE(AliasFichierCommandes::AliasDeClasse(TCommandeAliasB::StaticClass(), alias));
  EXPECT_EQ(AliasFichierCommandes::ClasseDeAlias(u"xa"), TCommandeAliasA::StaticClass());
  EXPECT_EQ(AliasFichierCommandes::ClasseDeAlias(u"XB"), nullptr);
}

TEST(AliasFichierCommandes, UneSecondeDeclarationRemplaceLaPremiere) {
  AliasFichierCommandes::DeclarerAlias(TCommandeAliasC::StaticClass(), u"XC");
  AliasFichierCommandes::DeclarerAlias(TCommandeAliasC::StaticClass(), u"XD");
  EXPECT_EQ(AliasFichierCommandes::ClasseDeAlias(u"XC"), nullptr);
  EXPECT_EQ(AliasFichierCommandes::ClasseDeAlias(u"XD"), TCommandeAliasC::StaticClass());
  // The alias taken by another class leaves the first one.
  AliasFichierCommandes::DeclarerAlias(TCommandeAliasD::StaticClass(), u"XD");
  EXPECT_EQ(AliasFichierCommandes::ClasseDeAlias(u"XD"), TCommandeAliasD::StaticClass());
  Chaine alias;
  EXPECT_FALSE(AliasFichierCommandes::AliasDeClasse(TCommandeAliasC::StaticClass(), alias));
}

}  // namespace AliasFichierCommandesTest
