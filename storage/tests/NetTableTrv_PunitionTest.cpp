#include "storage/school-life/NetTableTrv_Punition.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_NaturePunition.h"

namespace NetTableTrv_PunitionTest {

using namespace NetTableEssai;

namespace {

TClass PunitionEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPunition::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PUNITION");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A pupil of ident 7 and a nature of ident 3 in ABase; their numbers.
void PunitionEssaiReferences(TBaseXiTrv* ABase, uint32_t& ANumeroEleve, uint32_t& ANumeroNature) {
  TypeEleve eleve{};
  eleve.Ident = 7;
  ANumeroEleve = ABase->XiEleve()->CreerArticle(eleve);
  TypeNaturePunition nature{};
  nature.Ident = 3;
  nature.Libelle = u"Retenue";
  ANumeroNature = ABase->XiNaturePunition()->CreerArticle(nature);
}

}  // namespace

TEST(NetTableTrv_Punition, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  uint32_t numeroEleve = 0;
  uint32_t numeroNature = 0;
  PunitionEssaiReferences(base.get(), numeroEleve, numeroNature);
  auto net = Mapping<TNetPunition>(base.get(), base->XiPunition(), u"PUNITION");
  TypePunition punition{};
  punition.Ident = 1;
  punition.NumeroEleve = numeroEleve;
  punition.NumeroNaturePunition = numeroNature;
  punition.DateDemande = 45000.5;
  punition.Circonstance = u"Bruit";
  punition.LettreEnvoyee = true;
  punition.PlaceExclusion = 12;
  punition.DureePunition = 2;
  punition.RetenueMultiple = true;
  const std::string hexa =
      "01000000" "07000000" "03000000" "0000000010F9E540" "00000000" "00000000" "00000000"
      "05000000" "4272756974" "00000000" "00000000" "00000000" "01" "00" "0C000000" "00000000" "02000000" "01";
  EXPECT_EQ(Ecrire(*net, punition), hexa);
  const auto lu = Lire<TypePunition>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroNaturePunition, numeroNature);
  EXPECT_EQ(lu.DateDemande, 45000.5);
  EXPECT_EQ(lu.Circonstance, u"Bruit");
  EXPECT_EQ(lu.CommentaireDemande, u"");
  EXPECT_TRUE(lu.LettreEnvoyee);
  EXPECT_FALSE(lu.SMSEnvoye);
  EXPECT_EQ(lu.PlaceExclusion, 12u);
  EXPECT_EQ(lu.DureePunition, 2u);
  EXPECT_TRUE(lu.RetenueMultiple);
  // A pupil no row has: reported, the row handed on without pupil.
  TypeNetPunition stocke{};
  stocke.Ident = 2;
  stocke.IdentEleve = 99;
  stocke.IdentNaturePunition = 3;
  stocke.IdentProfesseurDemandeur = 0;
  TypePunition article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.NumeroEleve, 0u);
  EXPECT_EQ(article.NumeroNaturePunition, numeroNature);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiEleve - IDENT = 99"), std::string::npos) << messages;
}

TEST(NetTableTrv_Punition, AgentDemandeurDesAnciennesBases) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPunition::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 0, 0, 0});
  TNetXi* netXi = contexte.Base->GetNetXiParNom(u"PUNITION");
  auto* net = dynamic_cast<TNetPunitionVLMAvant12_0_0*>(netXi);
  ASSERT_NE(net, nullptr);
  uint32_t numeroEleve = 0;
  uint32_t numeroNature = 0;
  PunitionEssaiReferences(contexte.BaseXi.get(), numeroEleve, numeroNature);
  TypePersonnel personnel{};
  personnel.Ident = 310;
  const uint32_t numeroPersonnel = contexte.BaseXi->XiPersonnel()->CreerArticle(personnel);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, u"AgentVlmEnPersonnel"));
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"AgentVlmEnPersonnel", 25, 310);
  TypeNetPunitionVLMAvant12_0_0 stocke{};
  stocke.Ident = 4;
  stocke.IdentEleve = 7;
  stocke.IdentNaturePunition = 3;
  stocke.IdentAgentDemandeur = 25;
  stocke.CommentaireDemande = u"Oubli";
  TypePunition article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroPersonnelDemandeur, numeroPersonnel);
  EXPECT_EQ(article.CommentaireDemande, u"Oubli");
  // An agent the old agents table never recorded: no requester, no error.
  stocke.IdentAgentDemandeur = 26;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroPersonnelDemandeur, 0u);
}

TEST(NetTableTrv_Punition, EnregistrementVLMAvant11Octets) {
  auto base = NouvelleBaseXiTrvEssai();
  uint32_t numeroEleve = 0;
  uint32_t numeroNature = 0;
  PunitionEssaiReferences(base.get(), numeroEleve, numeroNature);
  auto net = Mapping<TNetPunitionVLMAvant11_0_0>(base.get(), base->XiPunition(), u"PUNITION");
  // "Vol" (code page 1252) in the circumstances, "été" in the comment.
  const std::string hexa = "09000000" "07000000" "03000000" "AAAAAAAA" "0000000010F9E540" "00000000" "00000000"
                           "00000000" "03566F6C" + std::string(2 * 252, '0') + "03E974E9" + std::string(2 * 252, '0') +
                           "00000000" "00000000" "00" "01" "BBBB" "05000000" "00000000" "03000000" "01" "CCCCCC";
  ASSERT_EQ(hexa.size(), 2u * 576);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetPunitionVLMAvant11_0_0>(
      &TypeInfo_TypeNetPunitionVLMAvant11_0_0, hexa, false);
  TypePunition article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Ident, 9u);
  EXPECT_EQ(article.NumeroEleve, numeroEleve);
  EXPECT_EQ(article.NumeroNaturePunition, numeroNature);
  EXPECT_EQ(article.DateDemande, 45000.5);
  EXPECT_EQ(article.Circonstance, u"Vol");
  EXPECT_EQ(article.CommentaireDemande, u"été");
  EXPECT_FALSE(article.LettreEnvoyee);
  EXPECT_TRUE(article.SMSEnvoye);
  EXPECT_EQ(article.PlaceExclusion, 5u);
  EXPECT_EQ(article.DureePunition, 3u);
  EXPECT_TRUE(article.RetenueMultiple);
}

TEST(NetTableTrv_Punition, ChoixDuFormat) {
  EXPECT_EQ(PunitionEssaiClasse(PMK_VIRAMEL, 10), TNetPunitionVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(PunitionEssaiClasse(PMK_VIRAMEL, 11), TNetPunitionVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(PunitionEssaiClasse(PMK_VIRAMEL, 15), TNetPunition::StaticClass());
  EXPECT_EQ(PunitionEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(PunitionEssaiClasse(PMK_QEL, 20), TNetPunition::StaticClass());
  EXPECT_EQ(PunitionEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(PunitionEssaiClasse(PMK_TARVIK, 21), TNetPunition::StaticClass());
}

}  // namespace NetTableTrv_PunitionTest
