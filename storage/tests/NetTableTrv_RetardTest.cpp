#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/school-life/NetTableTrv_Retard.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_MotifRetard.h"

namespace NetTableTrv_RetardTest {

using namespace NetTableEssai;

namespace {

TClass RetardEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRetard::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RETARD");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Retard, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRetard>(base.get(), base->XiRetard(), u"RETARD");
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeMotifRetard motif{};
  motif.Libelle = u"Bus";
  const uint32_t numeroMotif = CreerLigne(*base->XiMotifRetard(), motif);
  TypeRetard retard{};
  retard.Ident = 5;
  retard.Place = 100;
  retard.NumeroEleve = numeroEleve;
  retard.NumeroMotif = numeroMotif;
  retard.Regle = true;
  retard.DateEcheance = 45000.5;
  retard.EnvoyerLettre = true;
  retard.Duree = 10;
  retard.EnvoyerLettreEntreprise = true;
  const std::string hexa =
      "05000000"
      "64000000" +
      Hexa32(eleve.Ident) + Hexa32(motif.Ident) +
      "01"
      "00000000"
      "0000000010F9E540"
      "01"
      "00000000"
      "00"
      "0A000000"
      "00000000"
      "00000000"
      "01";
  ASSERT_EQ(hexa.size(), 2u * 48);
  EXPECT_EQ(Ecrire(*net, retard), hexa);
  const auto lu = Lire<TypeRetard>(*net, hexa);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Place, 100u);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroMotif, numeroMotif);
  EXPECT_EQ(lu.DateEcheance, 45000.5);
  EXPECT_TRUE(lu.Regle && lu.EnvoyerLettre && lu.EnvoyerLettreEntreprise);
  EXPECT_FALSE(lu.EnvoyerSMS);
  EXPECT_EQ(lu.Duree, 10u);
  // The pupil is required: 0 is reported, the row handed on.
  TypeNetRetard sansEleve{};
  sansEleve.Ident = 6;
  TypeRetard relu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(sansEleve, relu, erreur, 0);
  EXPECT_EQ(relu.Ident, 6u);
  EXPECT_EQ(relu.NumeroEleve, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiEleve - IDENT = 0"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_Retard, FormesAnciennes) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  {
    // From 11 to below 20: 66 bytes read field by field, the administrative
    // number skipped, the flags under their old names.
    auto net = Mapping<TNetRetardVLMAvantTarvik>(base.get(), base->XiRetard(), u"RETARD");
    TypeNetRetardVLMAvantTarvik stocke{};
    stocke.Ident = 7;
    stocke.IdentEleve = eleve.Ident;
    stocke.Selectionne = true;
    stocke.SMSSelectionne = true;
    stocke.NumeroRNE = u"0751234A";
    stocke.Duree = 15;
    stocke.SelectionneEntreprise = false;
    TypeRetard retard{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, retard, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(retard.NumeroEleve, numeroEleve);
    EXPECT_TRUE(retard.EnvoyerLettre && retard.EnvoyerSMS);
    EXPECT_FALSE(retard.EnvoyerLettreEntreprise);
    EXPECT_EQ(retard.Duree, 15u);
  }
  {
    // Below 11, raw, padding included.
    auto net = Mapping<TNetRetardVLMAvant11_0_0>(base.get(), base->XiRetard(), u"RETARD");
    const std::string hexa =
        "08000000"
        "02000000" +
        Hexa32(eleve.Ident) +
        "00000000"
        "01"
        "EEEEEE"
        "00000000"
        "0000000000F9E540"
        "00"
        "EEEEEE"
        "00000000"
        "01"
        "03414243" +
        std::string(2 * 7, '0') +
        "14000000"
        "00000000"
        "00000000"
        "01"
        "EEEEEEEEEEEEEE";
    ASSERT_EQ(hexa.size(), 2u * 72);
    TypeRetard retard{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(ChaineCourteEssai::DepuisHexa<TypeNetRetardVLMAvant11_0_0>(hexa), retard, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(retard.Ident, 8u);
    EXPECT_EQ(retard.Place, 2u);
    EXPECT_EQ(retard.NumeroEleve, numeroEleve);
    EXPECT_TRUE(retard.Regle);
    EXPECT_EQ(retard.DateEcheance, 45000.0);
    EXPECT_FALSE(retard.EnvoyerLettre);
    EXPECT_TRUE(retard.EnvoyerSMS);
    EXPECT_EQ(retard.Duree, 20u);
    EXPECT_TRUE(retard.EnvoyerLettreEntreprise);
  }
}

TEST(NetTableTrv_Retard, ChoixDuFormat) {
  EXPECT_EQ(RetardEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetRetardVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RetardEssaiClasse(PMK_VIRAMEL, {11, 5}), TNetRetardVLMAvantTarvik::StaticClass());
  EXPECT_EQ(RetardEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetRetardVLMAvantTarvik::StaticClass());
  EXPECT_EQ(RetardEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetRetard::StaticClass());
  EXPECT_EQ(RetardEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(RetardEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetRetard::StaticClass());
}

}  // namespace NetTableTrv_RetardTest
