#include "storage/school-life/NetTableTrv_PassageInfirmerie.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_EleveHistorique.h"

namespace NetTableTrv_PassageInfirmerieTest {

using namespace NetTableEssai;

namespace {

TClass PassageInfirmerieEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPassageInfirmerie::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PASSAGEINFIRMERIE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A grades base of version AMajeur with the old texts and the visits, a
// text 31 "Chute", a current pupil (old ident 600) and the separation of
// pupils: old pupil 500 went to the history.
struct TPassageInfirmerieAncienEssai {
  explicit TPassageInfirmerieAncienEssai(uint8_t AMajeur) {
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurTexteVlmAvant1200::Instancier(ANetBase);
      TInstanciateurPassageInfirmerie::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(PMK_VIRAMEL, {AMajeur, 0, 0, 0});
    net = contexte.Base->GetNetXiParNom(u"PASSAGEINFIRMERIE");
    if (auto* textes = static_cast<TXiTexteVlmAvant1200*>(
            contexte.BaseXi->GetTable(TXiTexteVlmAvant1200::StaticClass()))) {
      TypeTexteVlmAvant1200 texte{31, u"Chute"};
      textes->CreerArticle(texte);
    }
    TypeEleve eleve{};
    eleve.Ident = 600;
    numeroEleve = contexte.BaseXi->XiEleve()->CreerArticle(eleve);
    TypeEleveHistorique ancien{};
    CreerLigne(*contexte.BaseXi->XiEleveHistorique(), ancien);
    auto* separation = new TConvertisseurRessourceHistorique;
    separation->AjouterTranslationHistorique(500, ancien.Ident, true);
    separation->AjouterTranslationHistorique(600, 600, false);
    ConvertisseursNetXiTrv::AjouterTranslateur(net, u"SeparationEleveHistoriqueVLM", separation);
  }
  TContexteStockageEssai contexte;
  TNetXi* net = nullptr;
  uint32_t numeroEleve = 0;
};

}  // namespace

TEST(NetTableTrv_PassageInfirmerie, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  auto net = Mapping<TNetPassageInfirmerie>(base.get(), base->XiPassageInfirmerie(), u"PASSAGEINFIRMERIE");
  TypePassageInfirmerie passage{};
  passage.Ident = 9;
  passage.NumeroEleve = numeroEleve;
  passage.HeureDepart = 0.5;
  passage.HeureRetour = 0.75;
  passage.Commentaire = u"Mal";
  passage.HorsCours = true;
  passage.TypeIntervention = TII_Prolongee;
  passage.IssueIntervention = III_RetourDomicile;
  const std::string hexa = "09000000" + Hexa32(eleve.Ident) +
                           "000000000000E03F"
                           "000000000000E83F"
                           "00000000"
                           "03000000"
                           "4D616C"
                           "01"
                           "00000000"
                           "00000000"
                           "02000000"
                           "03000000";
  EXPECT_EQ(Ecrire(*net, passage), hexa);
  const auto lu = Lire<TypePassageInfirmerie>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.HeureRetour, 0.75);
  EXPECT_EQ(lu.Commentaire, u"Mal");
  EXPECT_TRUE(lu.HorsCours);
  EXPECT_EQ(lu.TypeIntervention, TII_Prolongee);
  EXPECT_EQ(lu.IssueIntervention, III_RetourDomicile);
  // A pupil nobody holds is a reference error of the current format.
  TypeNetPassageInfirmerie stocke{};
  stocke.IdentEleve = 4242;
  stocke.TypeIntervention = 9;
  TypePassageInfirmerie article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.NumeroEleve, 0u);
  EXPECT_EQ(article.TypeIntervention, TII_Aucun);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("IDENT = 4242"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 9 inconnue pour le champ TypeIntervention"), std::string::npos) << messages;
}

TEST(NetTableTrv_PassageInfirmerie, ChoixDuFormat) {
  EXPECT_EQ(PassageInfirmerieEssaiClasse(PMK_VIRAMEL, 9), nullptr);
  EXPECT_EQ(PassageInfirmerieEssaiClasse(PMK_VIRAMEL, 10), TNetPassageInfirmerieVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(PassageInfirmerieEssaiClasse(PMK_VIRAMEL, 11), TNetPassageInfirmerieVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(PassageInfirmerieEssaiClasse(PMK_VIRAMEL, 15), TNetPassageInfirmerieVLMAvantTarvik::StaticClass());
  EXPECT_EQ(PassageInfirmerieEssaiClasse(PMK_VIRAMEL, 20), TNetPassageInfirmerie::StaticClass());
  EXPECT_EQ(PassageInfirmerieEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(PassageInfirmerieEssaiClasse(PMK_QEL, 20), TNetPassageInfirmerie::StaticClass());
  EXPECT_EQ(PassageInfirmerieEssaiClasse(PMK_TARVIK, 20), TNetPassageInfirmerie::StaticClass());
}

TEST(NetTableTrv_PassageInfirmerie, Version11CommentaireDesAnciensTextes) {
  TPassageInfirmerieAncienEssai essai(11);
  auto* net = dynamic_cast<TNetPassageInfirmerieVLMAvant12_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  // Pupil 600, comment text 31, a packed record of 43 bytes.
  std::string hexa = "01000000" "58020000" "000000000000E03F" "000000000000E83F" "00000000" "1F000000" "00"
                     "00000000" "00000000" "01" "02";
  auto stocke = ChaineCourteEssai::LireStocke<TypeNetPassageInfirmerieVLMAvant12_0_0>(
      &TypeInfo_TypeNetPassageInfirmerieVLMAvant12_0_0, hexa, false);
  TypePassageInfirmerie passage{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, passage, erreur, 0);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(passage.NumeroEleve, essai.numeroEleve);
  EXPECT_EQ(passage.Commentaire, u"Chute");
  EXPECT_EQ(passage.TypeIntervention, TII_Breve);
  EXPECT_EQ(passage.IssueIntervention, III_RetourClasse);
  // No comment: ident 0.
  hexa = "01000000" "58020000" "000000000000E03F" "000000000000E83F" "00000000" "00000000" "00"
         "00000000" "00000000" "01" "02";
  stocke = ChaineCourteEssai::LireStocke<TypeNetPassageInfirmerieVLMAvant12_0_0>(
      &TypeInfo_TypeNetPassageInfirmerieVLMAvant12_0_0, hexa, false);
  net->ConvertirDepuisNet(stocke, passage, erreur, 0);
  EXPECT_EQ(passage.Commentaire, u"");
}

TEST(NetTableTrv_PassageInfirmerie, Version10EnregistrementAligne) {
  TPassageInfirmerieAncienEssai essai(10);
  auto* net = dynamic_cast<TNetPassageInfirmerieVLMAvant11_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  const std::string hexa = "02000000" "58020000" "000000000000E03F" "000000000000E83F" "00000000" "1F000000"
                           "01" "000000" "00000000" "00000000" "03" "01" "0000";
  ASSERT_EQ(hexa.size(), 2u * 48);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetPassageInfirmerieVLMAvant11_0_0>(
      &TypeInfo_TypeNetPassageInfirmerieVLMAvant11_0_0, hexa, false);
  TypePassageInfirmerie passage{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, passage, erreur, 0);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(passage.Ident, 2u);
  EXPECT_TRUE(passage.HorsCours);
  EXPECT_EQ(passage.Commentaire, u"Chute");
  EXPECT_EQ(passage.TypeIntervention, TII_Temporaire);
  EXPECT_EQ(passage.IssueIntervention, III_Hospitalisation);
}

TEST(NetTableTrv_PassageInfirmerie, Version15EleveParti) {
  TPassageInfirmerieAncienEssai essai(15);
  auto* net = dynamic_cast<TNetPassageInfirmerieVLMAvantTarvik*>(essai.net);
  ASSERT_NE(net, nullptr);
  TypeNetPassageInfirmerie stocke{};
  stocke.Ident = 3;
  stocke.IdentEleve = 500;
  stocke.IdentActeMedical = 77;
  TypePassageInfirmerie passage{};
  IPtr<IResultat> erreur;
  // The pupil went to the history: the visit is dropped without a word.
  net->ConvertirDepuisNet(stocke, passage, erreur, 0);
  ASSERT_NE(erreur, nullptr);
  EXPECT_NE(Supports<IAbandonLectureArticle>(erreur.get()), nullptr);
  // A pupil that is simply unknown: kept without pupil, and every error of
  // the row (here the missing act too) dropped.
  stocke.IdentEleve = 700;
  net->ConvertirDepuisNet(stocke, passage, erreur, 0);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(passage.NumeroEleve, 0u);
  // A known pupil keeps the other errors.
  stocke.IdentEleve = 600;
  net->ConvertirDepuisNet(stocke, passage, erreur, 0);
  EXPECT_EQ(passage.NumeroEleve, essai.numeroEleve);
  EXPECT_NE(Messages(erreur).find("IDENT = 77"), std::string::npos) << Messages(erreur);
}

}  // namespace NetTableTrv_PassageInfirmerieTest
