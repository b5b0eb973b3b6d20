#include "storage/internships/NetTableTrv_SuiviStage.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/internships/TableTrv_Stage.h"

namespace NetTableTrv_SuiviStageTest {

using namespace NetTableEssai;

TEST(NetTableTrv_SuiviStage, LettreLibreDansTousLesFormats) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeStage stage{};
  const uint32_t numeroStage = CreerLigne(*base->XiStage(), stage);
  TypeObjetDossier objet{};
  const uint32_t numeroObjet = CreerLigne(*base->XiObjetDossier(), objet);
  auto net = Mapping<TNetSuiviStage>(base.get(), base->XiSuiviStage(), u"SUIVISTAGE");
  TypeSuiviStage suivi{};
  suivi.Ident = 1;
  suivi.NumeroStage = numeroStage;
  suivi.NumeroObjetDossier = numeroObjet;
  suivi.Date = 2.0;
  suivi.Commentaire = u"c";
  suivi.NumeroLettreType = NetTableTrv_SuiviStage::cLettreLibre;
  const std::string hexa = "01000000" + Hexa32(stage.Ident) + Hexa32(objet.Ident) + "0000000000000040" "00000000" +
                           "01000000" "63" "FFFFFFFF" "00000000" "00000000";
  EXPECT_EQ(Ecrire(*net, suivi), hexa);
  const auto lu = Lire<TypeSuiviStage>(*net, hexa);
  EXPECT_EQ(lu.NumeroLettreType, NetTableTrv_SuiviStage::cLettreLibre);
  EXPECT_EQ(lu.NumeroStage, numeroStage);
  EXPECT_EQ(lu.Commentaire, u"c");
  // An unknown letter template is a reference error; none is fine.
  TypeNetSuiviStage stocke{};
  stocke.IdentStage = stage.Ident;
  stocke.IdentObjetDossier = objet.Ident;
  stocke.IdentLettreType = 77;
  TypeSuiviStage article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiLettreType"), std::string::npos) << Messages(erreur);

  // Below 11: 48 raw bytes; the free letter becomes a comment.
  auto vlm = Mapping<TNetSuiviStageVLMAvant11_0_0>(base.get(), base->XiSuiviStage(), u"SUIVISTAGE");
  const auto brut = ChaineCourteEssai::LireStocke<TypeNetSuiviStageVLMAvant11_0_0>(
      &TypeInfo_TypeNetSuiviStageVLMAvant11_0_0,
      "02000000" "63000000" + Hexa32(stage.Ident) + Hexa32(objet.Ident) + "0000000000000840" "00000000" "05000000"
      "FFFFFFFF" "00000000" "00000000" "EEEEEEEE",
      false);
  vlm->ConvertirDepuisNet(brut, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Ident, 2u);
  EXPECT_EQ(article.Date, 3.0);
  EXPECT_EQ(article.NumeroStage, numeroStage);
  EXPECT_EQ(article.NumeroLettreType, 0u);
  EXPECT_EQ(article.Commentaire, u"Courrier libre envoyé au(x) maître(s) de stage");
}

TEST(NetTableTrv_SuiviStage, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSuiviStage::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"SUIVISTAGE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetSuiviStageVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {11, 0, 0, 0}), TNetSuiviStageVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {12, 0, 0, 0}), TNetSuiviStage::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_SuiviStageTest
