#include "storage/school-life/NetTableTrv_Dispense.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_DispenseTest {

using namespace NetTableEssai;

TEST(NetTableTrv_Dispense, FormatsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeMatiere matiere{};
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  auto net = Mapping<TNetDispense>(base.get(), base->XiDispense(), u"DISPENSE");
  TypeDispense dispense{};
  dispense.Ident = 2;
  dispense.NumeroEleve = numeroEleve;
  dispense.NumeroMatiere = numeroMatiere;
  dispense.DateDebut = 1.0;
  dispense.DateFin = 2.0;
  dispense.Commentaire = u"EPS";
  const std::string hexa = "02000000" + Hexa32(eleve.Ident) + Hexa32(matiere.Ident) + "000000000000F03F" +
                           "0000000000000040" "03000000" "455053";
  EXPECT_EQ(Ecrire(*net, dispense), hexa);
  const auto lu = Lire<TypeDispense>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroMatiere, numeroMatiere);
  EXPECT_EQ(lu.Commentaire, u"EPS");
  // A deletion command converts nothing.
  TypeDispense intact{};
  intact.Ident = 9;
  IPtr<IResultat> erreur;
  TypeNetDispense stocke{};
  net->ConvertirDepuisNet(stocke, intact, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(intact.Ident, 9u);
  EXPECT_FALSE(erreur);

  // Grades product below 11: 80 raw bytes, padding ignored; both references
  // required.
  auto vlm = Mapping<TNetDispenseVLMAvant11_0_0>(base.get(), base->XiDispense(), u"DISPENSE");
  const auto brut = ChaineCourteEssai::LireStocke<TypeNetDispenseVLMAvant11_0_0>(
      &TypeInfo_TypeNetDispenseVLMAvant11_0_0,
      "05000000" + Hexa32(eleve.Ident) + "00000000" "EEEEEEEE" "000000000000F03F" "0000000000000040" "02" "4F4B" +
          std::string(76, '0') + "EEEEEEEEEEEEEE",
      false);
  TypeDispense article{};
  vlm->ConvertirDepuisNet(brut, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiMatiere"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Ident, 5u);
  EXPECT_EQ(article.NumeroEleve, numeroEleve);
  EXPECT_EQ(article.DateFin, 2.0);
  EXPECT_EQ(article.Commentaire, u"OK");
}

TEST(NetTableTrv_Dispense, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDispense::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"DISPENSE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetDispenseVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {19, 0, 0, 0}), TNetDispenseVlmAvantTarvik::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {20, 0, 0, 0}), TNetDispense::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_DispenseTest
