// Storage options of the tables shared by the products, by product kind and
// data version.
#include <gtest/gtest.h>

#include "datacore/NetXiCommunProduits.h"
#include "datacore/tests/NetXiTrvEssai.h"

namespace NetXiCommunProduitsTest {

using namespace Type_ProduitMorvaneKelsa;

TEST(NetXiCommunProduits, OptionsParProduitEtVersion) {
  struct Cas {
    const char* nom;
    TypeProduitMorvaneKelsa produit;
    std::vector<uint8_t> version;
    bool canary, type, stockeVide;
  };
  const Cas cas[] = {
      {"base scolaire intégrée", PMK_TARVIK, {5}, true, true, false},
      {"emploi du temps 14", PMK_QEL, {14, 9, 9, 9}, false, false, true},
      {"emploi du temps 15", PMK_QEL, {15, 0, 0, 0}, false, true, true},
      {"emploi du temps 16", PMK_QEL, {16, 0, 0, 0}, true, true, false},
      {"emploi du temps 16 court", PMK_QEL, {16}, true, true, false},
      {"notes 10.5", PMK_VIRAMEL, {10, 5, 0, 0}, false, false, true},
      {"notes 11.0", PMK_VIRAMEL, {11, 0, 0, 0}, true, true, true},
      {"notes 11 court", PMK_VIRAMEL, {11}, true, true, true},
      {"notes 12", PMK_VIRAMEL, {12, 0, 0, 0}, true, true, false},
      {"planning 7.9", PMK_GK, {7, 9, 0, 0}, false, false, true},
      {"planning 8.0.1", PMK_GK, {8, 0, 1, 0}, false, true, false},
      {"planning 8.0.2", PMK_GK, {8, 0, 2, 0}, true, true, false},
      {"base des utilisateurs", PMK_BASEUTILISATEUR, {1}, true, true, false},
      {"non assigné", PMK_NONASSIGNE, {}, true, true, false},
  };
  for (const auto& c : cas) {
    const TypeNumerosVersion numeros(c.version.data(), static_cast<int32_t>(c.version.size()));
    const TypeOptionsStockage options = NetXiCommunProduits::OptionsStockage(c.produit, TypeVersion{numeros, u""});
    EXPECT_FALSE(options.ParElement) << c.nom;
    EXPECT_EQ(options.Canary, c.canary) << c.nom;
    EXPECT_EQ(options.Type, c.type) << c.nom;
    EXPECT_EQ(options.StockeVide, c.stockeVide) << c.nom;
  }
}

TEST(NetXiCommunProduits, TableStockeeSuitSaBase) {
  {
    TContexteMF contexte(CreerVersion({10, 5, 0, 0}));
    const TypeOptionsStockage& options = contexte.Base->NetClasses()->GetOptions();
    EXPECT_FALSE(options.Canary);
    EXPECT_FALSE(options.Type);
    EXPECT_TRUE(options.StockeVide);
    // All-0xFF records count as absent.
    const std::vector<uint8_t> vide(40, 0xFF);
    EXPECT_TRUE(contexte.Base->NetClasses()->EstStockeVide(vide.data()));
  }
  {
    TContexteMF contexte(CreerVersion({12, 0, 0, 0}));
    const TypeOptionsStockage& options = contexte.Base->NetClasses()->GetOptions();
    EXPECT_TRUE(options.Canary);
    EXPECT_TRUE(options.Type);
    EXPECT_FALSE(options.StockeVide);
  }
}

namespace {

// A shared table over the test classes: the generic stored table without
// the school base object.
class TNetClasseCommunMF : public TNetXiCommunProduitsType<TypeClasseT, TypeNetClasseMF, &TypeInfo_TypeNetClasseMF> {
 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;
  void ConvertirDepuisNet(const TypeNetClasseMF& ANet, TypeClasseT& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override {
    AErreur.reset();
    FGenres += std::to_string(AGenre);
    AArticle.Ident = ANet.Ident;
    AArticle.Rang = ANet.Rang;
  }
  void ConvertirVersNet(const TypeClasseT& AArticle, TypeNetClasseMF& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t) override {
    AErreur.reset();
    ANet.Ident = AArticle.Ident;
    ANet.Rang = AArticle.Rang + static_cast<int32_t>(ANumero);
  }
  std::string FGenres;
};

}  // namespace

TEST(NetXiCommunProduits, ConversionsDuTypeGenerique) {
  TContexteMF contexte(CreerVersion({21, 0, 0, 0}));
  TNetClasseCommunMF netXi(contexte.Base, {}, u"COMMUN", nullptr, contexte.BaseXi);
  EXPECT_EQ(netXi.TailleStocke(), 40);
  TypeNetClasseMF stocke{5, 50, 0, 0, 0, 0, 0, 0, 0, 0};
  TypeClasseT classe{};
  IPtr<IResultat> erreur;
  netXi.StockeVersArticle(&stocke, &classe, erreur, 1);
  EXPECT_EQ(classe.Ident, 5u);
  EXPECT_EQ(classe.Rang, 50);
  // Without an article the conversion runs on a scratch record.
  netXi.StockeVersArticle(&stocke, nullptr, erreur, 0);
  EXPECT_EQ(netXi.FGenres, "10");
  TypeNetClasseMF ecrit{};
  netXi.ArticleVersStocke(&classe, &ecrit, erreur, 3, 1);
  EXPECT_EQ(ecrit.Ident, 5u);
  EXPECT_EQ(ecrit.Rang, 53);
}

}  // namespace NetXiCommunProduitsTest
