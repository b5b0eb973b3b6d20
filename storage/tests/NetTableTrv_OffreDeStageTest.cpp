#include "storage/internships/NetTableTrv_OffreDeStage.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

namespace NetTableTrv_OffreDeStageTest {

using namespace NetTableEssai;

TEST(NetTableTrv_OffreDeStage, FormatsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEntreprise entreprise{};
  const uint32_t numeroEntreprise = CreerLigne(*base->XiEntreprise(), entreprise);
  TypeTypeDeStage type{};
  const uint32_t numeroType = CreerLigne(*base->XiTypeDeStage(), type);
  TypeSujetDeStage sujet{};
  const uint32_t numeroSujet = CreerLigne(*base->XiSujetDeStage(), sujet);
  auto net = Mapping<TNetOffreDeStage>(base.get(), base->XiOffreDeStage(), u"OFFREDESTAGE");
  TypeOffreDeStage offre{};
  offre.Ident = 9;
  offre.NumeroEntreprise = numeroEntreprise;
  offre.NumeroTypeDeStage = numeroType;
  offre.NumeroSujetDeStage = numeroSujet;
  offre.SujetDetaille = u"d";
  offre.Commentaire = u"";
  offre.Nombre = -1;
  const std::string hexa = "09000000" + Hexa32(entreprise.Ident) + Hexa32(type.Ident) + Hexa32(sujet.Ident) +
                           "01000000" "64" "00000000" "FFFFFFFF";
  EXPECT_EQ(Ecrire(*net, offre), hexa);
  const auto lu = Lire<TypeOffreDeStage>(*net, hexa);
  EXPECT_EQ(lu.NumeroTypeDeStage, numeroType);
  EXPECT_EQ(lu.SujetDetaille, u"d");
  EXPECT_EQ(lu.Nombre, -1);

  // Below 12: the texts by old idents (no old texts here: empty); every
  // reference required.
  auto vlm = Mapping<TNetOffreDeStageVLMAvant11_0_0>(base.get(), base->XiOffreDeStage(), u"OFFREDESTAGE");
  TypeNetOffreDeStageVLMAvant11_0_0 stocke{};
  stocke.Ident = 3;
  stocke.IdentEntreprise = entreprise.Ident;
  stocke.IdentSujetDetaille = 44;
  stocke.Nombre = 2;
  TypeOffreDeStage article{};
  article.Commentaire = u"reste";
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiTypeDeStage"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.NumeroEntreprise, numeroEntreprise);
  EXPECT_EQ(article.Commentaire, u"");
  EXPECT_EQ(article.Nombre, 2);
}

TEST(NetTableTrv_OffreDeStage, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurOffreDeStage::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"OFFREDESTAGE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetOffreDeStageVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {11, 0, 0, 0}), TNetOffreDeStageVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {12, 0, 0, 0}), TNetOffreDeStage::StaticClass());
  EXPECT_EQ(classe(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_OffreDeStageTest
