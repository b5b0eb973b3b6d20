#include "storage/common/ConvertisseursNetXiTrv.h"

#include <gtest/gtest.h>

#include "foundation/DictionnaireConvertisseurs.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseStockageEssai.h"

namespace ConvertisseursNetXiTrvTest {

using namespace ConvertisseursNetXiTrv;

namespace {

// A translator with a post-read pass that counts its runs and its
// destruction.
class TConvertisseurPostLectureEssai : public TObjetInterfacable, public IConvertisseurPostLecture {
 public:
  TConvertisseurPostLectureEssai(int* APassages, int* ADestructions)
      : TObjetInterfacable(false), FPassages(APassages), FDestructions(ADestructions) {}
  ~TConvertisseurPostLectureEssai() override { ++*FDestructions; }
  void TraiterPostLecture() override { ++*FPassages; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TConvertisseurPostLectureEssai, IConvertisseurPostLecture>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  int* FPassages;
  int* FDestructions;
};

}  // namespace

TEST(ConvertisseursNetXiTrv, TranslateurCardinalDUneAncienneBase) {
  TContexteStockageEssai contexte;
  contexte.Base->Ouvrir(PMK_VIRAMEL, {19, 0, 0, 0});
  TNetXi* villes = contexte.NetVilles();
  ASSERT_NE(Dictionnaire(villes), nullptr);
  EXPECT_TRUE(AjouterTranslateurCardinal(villes, u"VilleDepartementAvantTarvik"));
  // A second instanciation keeps the translator and its pairs.
  AjouterTranslation(villes, u"VilleDepartementAvantTarvik", 12, 3);
  EXPECT_FALSE(AjouterTranslateurCardinal(villes, u"VilleDepartementAvantTarvik"));
  EXPECT_EQ(Translater(villes, u"VilleDepartementAvantTarvik", 12), 3u);
  EXPECT_EQ(Translater(villes, u"VilleDepartementAvantTarvik", 13), 0u);
  EXPECT_EQ(Translater(villes, u"VilleDepartementAvantTarvik", 0), 0u);
  EXPECT_NE(Convertisseur(villes, u"VilleDepartementAvantTarvik"), nullptr);
  EXPECT_THROW(AjouterTranslation(villes, u"VilleDepartementAvantTarvik", 12, 4), EListError);
}

TEST(ConvertisseursNetXiTrv, SansTranslateurNiDictionnaireZero) {
  TContexteStockageEssai contexte;
  contexte.Base->Ouvrir(PMK_VIRAMEL, {19, 0, 0, 0});
  TNetXi* villes = contexte.NetVilles();
  EXPECT_EQ(Convertisseur(villes, u"Inconnu"), nullptr);
  EXPECT_EQ(Translater(villes, u"Inconnu", 5), 0u);
  AjouterTranslation(villes, u"Inconnu", 5, 6);
  EXPECT_EQ(Translater(villes, u"Inconnu", 5), 0u);

  // A base of the program's own version has no dictionary.
  TContexteStockageEssai courante;
  courante.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  villes = courante.NetVilles();
  ASSERT_NE(villes, nullptr);
  EXPECT_EQ(Dictionnaire(villes), nullptr);
  EXPECT_FALSE(AjouterTranslateurCardinal(villes, u"VilleDepartementAvantTarvik"));
  AjouterTranslation(villes, u"VilleDepartementAvantTarvik", 1, 2);
  EXPECT_EQ(Translater(villes, u"VilleDepartementAvantTarvik", 1), 0u);
  EXPECT_EQ(Translater(nullptr, u"VilleDepartementAvantTarvik", 1), 0u);
  EXPECT_EQ(Dictionnaire(nullptr), nullptr);
}

TEST(ConvertisseursNetXiTrv, ConvertisseurPostLectureGardeOuLibere) {
  int passages = 0;
  int destructions = 0;
  {
    TContexteStockageEssai contexte;
    contexte.Base->Ouvrir(PMK_QEL, {15, 0, 0, 0});
    TNetXi* villes = contexte.NetVilles();
    EXPECT_TRUE(AjouterTranslateur(villes, u"Fusion", new TConvertisseurPostLectureEssai(&passages, &destructions)));
    EXPECT_FALSE(AjouterTranslateur(villes, u"Fusion", new TConvertisseurPostLectureEssai(&passages, &destructions)));
    EXPECT_EQ(destructions, 1);
    EXPECT_FALSE(AjouterTranslateur(nullptr, u"Fusion", new TConvertisseurPostLectureEssai(&passages, &destructions)));
    EXPECT_EQ(destructions, 2);
    Dictionnaire(villes)->TraiterPostLecture();
    EXPECT_EQ(passages, 1);
    // A translator that is not cardinal translates nothing.
    EXPECT_EQ(Translater(villes, u"Fusion", 4), 0u);
  }
  EXPECT_EQ(destructions, 3);
}

}  // namespace ConvertisseursNetXiTrvTest
