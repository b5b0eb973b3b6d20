#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/forecast/NetTableTrv_Orientation.h"
#include "storage/forecast/ServiceTrv_RelationOrientationNiveau.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_OrientationTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_OrientationDeclarer(TNetBase* ANetBase) { TInstanciateurOrientation::Instancier(ANetBase); }

int GNetTableTrv_OrientationChargements = 0;

// Stands for the loading of "Orientations.xml": one orientation.
void NetTableTrv_OrientationChargerEssai(TBaseXiTrv* ABaseXi) {
  ++GNetTableTrv_OrientationChargements;
  TypeOrientation orientation{};
  orientation.Libelle = u"2GT";
  CreerLigne(*ABaseXi->XiOrientation(), orientation);
}

}  // namespace

TEST(NetTableTrv_Orientation, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetOrientationVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11}, "TNetOrientationTrvAvant2000"},
                     {PMK_QEL, {15}, "nil"},
                     {PMK_QEL, {16, 0, 0, 0}, "TNetOrientationTrvAvant2000"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetOrientation"}};
  for (const Cas& c : cas)
    EXPECT_EQ(TContexteMatieresEssai(c.Produit, CreerVersion(c.Version), NetTableTrv_OrientationDeclarer)
                  .ClasseNetXi(u"ORIENTATION"),
              c.Classe);
}

TEST(NetTableTrv_Orientation, FormatsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_OrientationDeclarer);
  TypeOrientation orientation{};
  orientation.Ident = 3;
  orientation.Libelle = u"BTS";
  orientation.Cycle = CycleCourt;
  const std::string hex = contexte.Ecrire(u"ORIENTATION", &orientation);
  EXPECT_EQ(hex,
            "03000000"
            "03000000"
            "425453"
            "01");
  TypeOrientation lu{};
  contexte.Lire(u"ORIENTATION", hex, &lu);
  EXPECT_EQ(lu.Libelle, u"BTS");
  EXPECT_EQ(lu.Cycle, CycleCourt);
  EXPECT_THROW(contexte.Lire(u"ORIENTATION",
                             "03000000"
                             "00000000"
                             "03",
                             &lu),
               Exception);

  TContexteMatieresEssai ancien(PMK_QEL, CreerVersion({19}), NetTableTrv_OrientationDeclarer);
  ancien.Lire(u"ORIENTATION", "04000000" + HexCourte("1ERE S", 12) + "02", &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Libelle, u"1ERE S");
  EXPECT_EQ(lu.Cycle, CycleLong);
  EXPECT_ANY_THROW(ancien.Lire(u"ORIENTATION",
                               "04000000"
                               "0D00" +
                                   std::string(48, '0') + "02",
                               &lu));

  TContexteMatieresEssai vieux(PMK_VIRAMEL, CreerVersion({10}), NetTableTrv_OrientationDeclarer);
  vieux.Lire(u"ORIENTATION",
             "05000000" + HexCourteAnsi("CAP", 12) +
                 "01"
                 "0000",
             &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Libelle, u"CAP");
  EXPECT_EQ(lu.Cycle, CycleCourt);
  auto* net = dynamic_cast<TNetOrientationVLMAvant11_0_0*>(vieux.NetXi(u"ORIENTATION"));
  ASSERT_NE(net, nullptr);
  TypeNetOrientationVLMAvant11_0_0 stocke{};
  stocke.Ident = 9;
  TypeOrientation cible{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, cible, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(cible.Ident, 0u);
}

TEST(NetTableTrv_Orientation, OrientationsParDefautSeulementTableVide) {
  ServiceTrv_RelationOrientationNiveau::DeclarerChargeurOrientationsParDefaut(NetTableTrv_OrientationChargerEssai);
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  std::unique_ptr<TGestionnaireArticlesInitiauxOrientation> gestionnaire(
      new TGestionnaireArticlesInitiauxOrientation(base.get(), false));
  GNetTableTrv_OrientationChargements = 0;
  gestionnaire->CompleterArticlesInitiaux(1);
  EXPECT_EQ(GNetTableTrv_OrientationChargements, 0);
  gestionnaire->CompleterArticlesInitiaux(0);
  EXPECT_EQ(GNetTableTrv_OrientationChargements, 1);
  EXPECT_EQ(base->XiOrientation()->NbArticles(), 1u);
  // Without a declared loader nothing happens.
  ServiceTrv_RelationOrientationNiveau::DeclarerChargeurOrientationsParDefaut(nullptr);
  EXPECT_NO_THROW(gestionnaire->CompleterArticlesInitiaux(0));
  EXPECT_EQ(base->XiOrientation()->NbArticles(), 1u);
}

}  // namespace NetTableTrv_OrientationTest
