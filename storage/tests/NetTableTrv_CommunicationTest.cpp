#include "storage/school-life/NetTableTrv_Communication.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"

namespace NetTableTrv_CommunicationTest {

using namespace NetTableEssai;

TEST(NetTableTrv_Communication, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  eleve.Ident = 7;
  const uint32_t numeroEleve = base->XiEleve()->CreerArticle(eleve);
  auto net = Mapping<TNetCommunication>(base.get(), base->XiCommunication(), u"COMMUNICATION");
  TypeCommunication communication{};
  communication.Ident = 1;
  communication.NumeroEleve = numeroEleve;
  communication.Date = 45000.5;
  communication.Interlocuteur = u"Mère";
  communication.Commentaire = u"RAS";
  communication.PublicationWeb = true;
  const std::string hexa = "01000000" "07000000" "0000000010F9E540" "00000000" "00000000" "00000000" "00000000"
                           "05000000" "4DC3A87265" "03000000" "524153" "01";
  EXPECT_EQ(Ecrire(*net, communication), hexa);
  const auto lu = Lire<TypeCommunication>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.Date, 45000.5);
  EXPECT_EQ(lu.Interlocuteur, u"Mère");
  EXPECT_EQ(lu.Commentaire, u"RAS");
  EXPECT_TRUE(lu.PublicationWeb);
  // The current form reports a missing pupil.
  TypeNetCommunication stocke{};
  stocke.IdentEleve = 70;
  TypeCommunication article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiEleve - IDENT = 70"), std::string::npos) << messages;
}

TEST(NetTableTrv_Communication, ElevesDesAnciennesBases) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCommunication::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 0, 0, 0});
  TNetXi* netXi = contexte.Base->GetNetXiParNom(u"COMMUNICATION");
  auto* net = dynamic_cast<TNetCommunicationVLMAvant12_0_0*>(netXi);
  ASSERT_NE(net, nullptr);
  TypePersonnel personnel{};
  personnel.Ident = 310;
  const uint32_t numeroPersonnel = contexte.BaseXi->XiPersonnel()->CreerArticle(personnel);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, u"AgentVlmEnPersonnel"));
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"AgentVlmEnPersonnel", 25, 310);
  auto* separation = new TConvertisseurEleveHistorique;
  separation->AjouterTranslationHistorique(500, 40, true);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(netXi, u"SeparationEleveHistoriqueVLM", separation));
  TypeNetCommunicationVLMAvant12_0_0 stocke{};
  stocke.Ident = 5;
  stocke.IdentEleve = 600;
  stocke.IdentAgent = 25;
  stocke.IdentMedia = 77;
  stocke.Interlocuteur = u"Père";
  // A pupil neither found nor separated: kept without pupil and without error.
  TypeCommunication article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroEleve, 0u);
  EXPECT_EQ(article.NumeroPersonnel, numeroPersonnel);
  EXPECT_EQ(article.Interlocuteur, u"Père");
  EXPECT_FALSE(separation->CommunicationSupprimee(5));
  // A separated pupil: dropped silently and noted.
  stocke.IdentEleve = 500;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur.get()));
  EXPECT_TRUE(separation->CommunicationSupprimee(5));
}

TEST(NetTableTrv_Communication, EnregistrementVLMAvant11Octets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  eleve.Ident = 7;
  const uint32_t numeroEleve = base->XiEleve()->CreerArticle(eleve);
  auto net = Mapping<TNetCommunicationVLMAvant11_0_0>(base.get(), base->XiCommunication(), u"COMMUNICATION");
  const std::string hexa = "02000000" "07000000" "0000000010F9E540" "00000000" "00000000" "00000000" "00000000"
                           "03" "4D6D65" + std::string(2 * 77, '0') + "02" "4F6B" + std::string(2 * 48, '0') +
                           "01" "AAAAAA";
  ASSERT_EQ(hexa.size(), 2u * 168);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetCommunicationVLMAvant11_0_0>(
      &TypeInfo_TypeNetCommunicationVLMAvant11_0_0, hexa, false);
  TypeCommunication article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroEleve, numeroEleve);
  EXPECT_EQ(article.Interlocuteur, u"Mme");
  EXPECT_EQ(article.Commentaire, u"Ok");
  EXPECT_TRUE(article.PublicationWeb);
}

TEST(NetTableTrv_Communication, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCommunication::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"COMMUNICATION");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, 10), TNetCommunicationVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, 11), TNetCommunicationVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, 12), TNetCommunicationVLMAvantTarvik::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, 20), TNetCommunication::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, 19), nullptr);
}

}  // namespace NetTableTrv_CommunicationTest
