#include "storage/marks/NetTableTrv_Appreciation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/marks/NetTableTrv_AppreciationAnnuelle.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AppreciationTest {

using namespace NetTableEssai;

namespace {

TClass AppreciationEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAppreciation::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"APPRECIATION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Appreciation, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t classe = CreerLigneAvec(*base->XiClasse(), &TypeClasse::Nom, Chaine(u"6A"));
  ASSERT_NE(classe, 0u);
  const uint32_t identClasse = base->XiClasse()->GetIdentDeNumero(classe);
  auto net = Mapping<TNetAppreciation>(base.get(), base->XiAppreciation(), u"APPRECIATION");
  TypeAppreciation appreciation{};
  appreciation.Ident = 1;
  appreciation.NumeroClasse = classe;
  appreciation.Rang = 2;
  appreciation.Intitule = u"Bien";
  appreciation.Evolution = TypeEvolution::Hausse;
  const std::string hexa =
      "01000000" "00000000" + Hexa32(identClasse) + "00000000" "00000000" "02000000" "04000000" "4269656E" "0100";
  EXPECT_EQ(Ecrire(*net, appreciation), hexa);
  const auto lu = Lire<TypeAppreciation>(*net, hexa);
  EXPECT_EQ(lu.NumeroClasse, classe);
  EXPECT_EQ(lu.NumeroEleve, 0u);
  EXPECT_EQ(lu.Rang, 2u);
  EXPECT_EQ(lu.Intitule, u"Bien");
  EXPECT_EQ(lu.Evolution, TypeEvolution::Hausse);
}

TEST(NetTableTrv_Appreciation, ReferencesEtEvolutionSignalees) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAppreciation>(base.get(), base->XiAppreciation(), u"APPRECIATION");
  TypeNetAppreciation stocke{};
  stocke.Ident = 3;
  stocke.IdentEleve = 77;
  stocke.Evolution = 0x0109;  // only the low byte counts
  TypeAppreciation appreciation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiEleve - IDENT = 77"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiClasse - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 9 inconnue pour le champ Evolution"), std::string::npos) << messages;
  EXPECT_EQ(appreciation.Evolution, TypeEvolution::Vide);
  stocke.Evolution = 0x0103;
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  EXPECT_EQ(appreciation.Evolution, TypeEvolution::Baisse);
}

TEST(NetTableTrv_Appreciation, SansEleveSansErreurEnVLM) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAppreciationVLMAvantTarvik>(base.get(), base->XiAppreciation(), u"APPRECIATION");
  TypeNetAppreciationVLMAvantTarvik stocke{};
  stocke.Ident = 4;
  stocke.IdentEleve = 77;
  stocke.IdentClasse = 88;
  stocke.Intitule = u"Assez bien";
  TypeAppreciation appreciation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(appreciation.NumeroEleve, 0u);
  EXPECT_EQ(appreciation.NumeroClasse, 0u);
  EXPECT_EQ(appreciation.Intitule, u"Assez bien");
}

TEST(NetTableTrv_Appreciation, ZoneSelonLeRangVLMAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAppreciationVLMAvant11_0_0>(base.get(), base->XiAppreciation(), u"APPRECIATION");
  // Rank 3: the zone is the text ("Très bien" in code page 1252).
  std::string hexa = "05000000" "01" "000000" "00000000" "00000000" "00000000" "00000000" "03000000"
                     "095472E873206269656E" + std::string(2 * 246, '0');
  ASSERT_EQ(hexa.size(), 568u);
  auto stocke = ChaineCourteEssai::LireStocke<TypeNetAppreciationVLMAvant11_0_0>(
      &TypeInfo_TypeNetAppreciationVLMAvant11_0_0, hexa, false);
  EXPECT_TRUE(stocke.SuppressionClient);
  TypeAppreciation appreciation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  EXPECT_EQ(appreciation.Rang, 3u);
  EXPECT_EQ(appreciation.Intitule, u"Très bien");
  // Rank 8: its first byte is the trend, no text.
  stocke.Rang = 8;
  stocke.Zone.FLongueur = 2;
  appreciation = TypeAppreciation{};
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  EXPECT_EQ(appreciation.Evolution, TypeEvolution::sTable);
  EXPECT_EQ(appreciation.Intitule, u"");
  // Higher ranks read nothing of the zone.
  stocke.Rang = 12;
  appreciation = TypeAppreciation{};
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  EXPECT_EQ(appreciation.Evolution, TypeEvolution::Vide);
  EXPECT_EQ(appreciation.Intitule, u"");
  // Rank 9 is a text again.
  stocke.Rang = 9;
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  EXPECT_EQ(appreciation.Intitule, u"Tr");
}

TEST(NetTableTrv_Appreciation, SuppressionHorsCarnetIgnoree) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAppreciationVLMAvant11_0_0>(base.get(), base->XiAppreciation(), u"APPRECIATION");
  TypeNetAppreciationVLMAvant11_0_0 stocke{};
  stocke.SuppressionClient = true;
  IPtr<IResultat> erreur;
  // Without a grade-book base nothing is recorded and nothing fails.
  EXPECT_NO_THROW(net->ApresLectureArticle(&stocke, 1, erreur, nullptr));
  EXPECT_FALSE(erreur);
}

TEST(NetTableTrv_Appreciation, ChoixDuFormat) {
  EXPECT_EQ(AppreciationEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetAppreciationVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(AppreciationEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetAppreciationVLMAvantTarvik::StaticClass());
  EXPECT_EQ(AppreciationEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), TNetAppreciationVLMAvantTarvik::StaticClass());
  EXPECT_EQ(AppreciationEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetAppreciation::StaticClass());
  EXPECT_EQ(AppreciationEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(AppreciationEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetAppreciation::StaticClass());
  EXPECT_EQ(AppreciationEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetAppreciation::StaticClass());
}

// Grades bases below 20: an appreciation whose stored pupil went to the
// pupils' history is dropped silently; an unknown pupil leaves it loaded
// without pupil nor error, whatever else failed. The current form makes no
// such check.
TEST(NetTableTrv_Appreciation, ElevePartiEnHistoriqueAbandonne) {
  for (uint8_t version : {10, 19, 20}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurAppreciation::Instancier(ANetBase);
      TInstanciateurAppreciationAnnuelle::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(PMK_VIRAMEL, {version, 0, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"APPRECIATION");
    TNetXi* netAnnuelle = contexte.Base->GetNetXiParNom(u"APPRECIATIONANNUELLE");
    ASSERT_NE(net, nullptr);
    ASSERT_NE(netAnnuelle, nullptr);
    auto* separation = new TConvertisseurEleveHistorique();
    ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(net, u"SeparationEleveHistoriqueVLM", separation));
    separation->AjouterTranslationHistorique(77, 500, true);
    separation->AjouterTranslationHistorique(78, 501, false);
    const auto lire = [&](uint32_t AIdentEleve, TNetXi* ANet) {
      IPtr<IResultat> erreur;
      if (auto* n = dynamic_cast<TNetAppreciationVLMAvant11_0_0*>(ANet)) {
        TypeNetAppreciationVLMAvant11_0_0 stocke{};
        stocke.Ident = 9;
        stocke.IdentEleve = AIdentEleve;
        stocke.IdentClasse = 88;
        TypeAppreciation appreciation{};
        n->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
      } else if (auto* n = dynamic_cast<TNetAppreciationVLMAvantTarvik*>(ANet)) {
        TypeNetAppreciationVLMAvantTarvik stocke{};
        stocke.Ident = 9;
        stocke.IdentEleve = AIdentEleve;
        stocke.IdentClasse = 88;
        TypeAppreciation appreciation{};
        n->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
      } else if (auto* n = dynamic_cast<TNetAppreciation*>(ANet)) {
        TypeNetAppreciation stocke{};
        stocke.Ident = 9;
        stocke.IdentEleve = AIdentEleve;
        stocke.IdentClasse = 88;
        TypeAppreciation appreciation{};
        n->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
      } else if (auto* n = dynamic_cast<TNetAppreciationAnnuelleVLMAvant11_0_0*>(ANet)) {
        TypeNetAppreciationAnnuelleVLMAvant11_0_0 stocke{};
        stocke.Ident = 9;
        stocke.IdentEleve = AIdentEleve;
        TypeAppreciationAnnuelle appreciation{};
        n->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
      } else if (auto* n = dynamic_cast<TNetAppreciationAnnuelleVLMAvantTarvik*>(ANet)) {
        TypeNetAppreciationAnnuelleVLMAvantTarvik stocke{};
        stocke.Ident = 9;
        stocke.IdentEleve = AIdentEleve;
        TypeAppreciationAnnuelle appreciation{};
        n->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
      } else {
        ADD_FAILURE() << "format inattendu";
      }
      return erreur;
    };
    for (TNetXi* n : {net, netAnnuelle}) {
      if (version == 20) {
        if (n != net) continue;
        const IPtr<IResultat> erreur = lire(77, n);
        EXPECT_FALSE(Supports<IAbandonLectureArticle>(erreur));
        EXPECT_NE(Messages(erreur).find("Article inexistant TXiClasse - IDENT = 88"), std::string::npos);
        continue;
      }
      EXPECT_TRUE(Supports<IAbandonLectureArticle>(lire(77, n))) << int(version);
      EXPECT_FALSE(lire(78, n)) << int(version);
      EXPECT_FALSE(lire(79, n)) << int(version);
    }
  }
}

}  // namespace NetTableTrv_AppreciationTest
