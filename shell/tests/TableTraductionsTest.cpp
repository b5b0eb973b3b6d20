#include <gtest/gtest.h>

#include "shell/TableTraductions.h"

namespace TableTraductionsTest {

namespace {

TEST(TableTraductions, PremiereEntreeResteEtClesSansCasse) {
  TTableTraductions table;
  EXPECT_TRUE(table.CreerTraduction(u"Unite_RS_Texte", 0, u"premier", 0));
  EXPECT_FALSE(table.CreerTraduction(u"UNITE_rs_texte", 0, u"second", 0));
  EXPECT_FALSE(table.CreerTraduction(u"Unite_RS_Texte", 0, u"troisième", 0));
  EXPECT_EQ(table.NombreArticles(), 1);
  ASSERT_NE(table.ChercherTraduction(u"unite_rs_TEXTE"), nullptr);
  EXPECT_EQ(table.ChercherTraduction(u"unite_rs_TEXTE")->Valeur(), u"premier");
  EXPECT_EQ(table.ChercherTraduction(u"unite_rs_TEXTE")->Cle(), u"Unite_RS_Texte");
  // Accented capitals fold too.
  EXPECT_TRUE(table.CreerTraduction(u"Élève", 0, u"x", 0));
  EXPECT_FALSE(table.CreerTraduction(u"éLÈVE", 0, u"y", 0));
  EXPECT_EQ(table.ChercherTraduction(u"elève"), nullptr);
}

TEST(TableTraductions, NumeroEtModuleSeulementQuandUnDesDeuxEstNonNul) {
  TTableTraductions table;
  table.CreerTraduction(u"a", 0, u"texte a", 0);
  table.CreerTraduction(u"b", 61872, u"texte b", 1);
  table.CreerTraduction(u"c", 0, u"texte c", 7);
  EXPECT_EQ(table.ChercherTraduction(0, 0), nullptr);
  ASSERT_NE(table.ChercherTraduction(61872, 1), nullptr);
  EXPECT_EQ(table.ChercherTraduction(61872, 1)->Valeur(), u"texte b");
  EXPECT_EQ(table.ChercherTraduction(61872, 2), nullptr);
  ASSERT_NE(table.ChercherTraduction(0, 7), nullptr);
  EXPECT_EQ(table.ChercherTraduction(0, 7)->Cle(), u"c");
}

TEST(TableTraductions, ModifierTraductionDeplaceLEntree) {
  TTableTraductions table;
  table.CreerTraduction(u"a", 0, u"texte", 0);
  TTraduction* a = table.ChercherTraduction(u"a");
  table.ModifierTraduction(a, 65000, 3);
  EXPECT_EQ(table.ChercherTraduction(65000, 3), a);
  EXPECT_EQ(a->IdRessource(), 65000);
  EXPECT_EQ(a->Module(), 3u);
  table.ModifierTraduction(a, 65001, 3);
  EXPECT_EQ(table.ChercherTraduction(65000, 3), nullptr);
  EXPECT_EQ(table.ChercherTraduction(65001, 3), a);
  table.ModifierTraduction(a, 0, 0);
  EXPECT_EQ(table.ChercherTraduction(65001, 3), nullptr);
  EXPECT_EQ(table.ChercherTraduction(u"a"), a);
}

class Majuscules : public TObjetInterfacable, public IPersonnalisationTraductions {
 public:
  Majuscules() : TObjetInterfacable(true) {}
  void PersonnaliserTraduction(Chaine& AValeur) override { AValeur += u"!"; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<Majuscules, IPersonnalisationTraductions>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(TableTraductions, PersonnaliserChaqueTexte) {
  TTableTraductions table;
  table.CreerTraduction(u"a", 0, u"un", 0);
  table.CreerTraduction(u"b", 12, u"deux", 0);
  table.PersonnaliserTraductions(IPtr<IPersonnalisationTraductions>(new Majuscules));
  EXPECT_EQ(table.ChercherTraduction(u"a")->Valeur(), u"un!");
  EXPECT_EQ(table.ChercherTraduction(12, 0)->Valeur(), u"deux!");
}

}  // namespace

}  // namespace TableTraductionsTest
