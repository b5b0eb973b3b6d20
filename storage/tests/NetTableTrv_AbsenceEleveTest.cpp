#include "storage/school-life/NetTableTrv_AbsenceEleve.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AbsenceEleveTest {

using namespace NetTableEssai;

namespace {

TClass AbsenceEleveEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAbsenceEleve::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ABSENCEELEVE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_AbsenceEleve, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  auto net = Mapping<TNetAbsenceEleve>(base.get(), base->XiAbsenceEleve(), u"ABSENCEELEVE");
  TypeAbsenceEleve absence{};
  absence.Ident = 2;
  absence.PlaceDebut = 10;
  absence.PlaceFin = 12;
  absence.NumeroEleve = numeroEleve;
  absence.DemiJourneesBulletin = -1;
  absence.Reglee = true;
  absence.DateEcheance = 1.0;
  absence.EnvoyerSMS = true;
  absence.EnvoyerLettreEntreprise = true;
  const std::string hexa = "02000000" "0A000000" "0C000000" + Hexa32(eleve.Ident) + "00000000" "FFFFFFFF" +
                           "00000001" "00000000" "000000000000F03F" "00" "00000000" "01" "00000000" "00000000" "01";
  ASSERT_EQ(hexa.size(), 2u * 55);
  EXPECT_EQ(Ecrire(*net, absence), hexa);
  const auto lu = Lire<TypeAbsenceEleve>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.DemiJourneesBulletin, -1);
  EXPECT_TRUE(lu.Reglee);
  EXPECT_EQ(lu.DateEcheance, 1.0);
  EXPECT_TRUE(lu.EnvoyerSMS);
  EXPECT_FALSE(lu.EnvoyerLettre);
  EXPECT_TRUE(lu.EnvoyerLettreEntreprise);
  // A missing pupil is reported (the pupil is required).
  EXPECT_ANY_THROW(Lire<TypeAbsenceEleve>(*net, "02000000" "0A000000" "0C000000" "63000000" + hexa.substr(32)));
}

TEST(NetTableTrv_AbsenceEleve, AnciensFormatsNotes) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeNetAbsenceEleveVLMAvant11_0_0 ancien{};
  ancien.Ident = 3;
  ancien.IdentEleve = eleve.Ident;
  ancien.DemiJourneesBulletin = 2;
  ancien.Selectionnee = true;
  ancien.SMSSelectionne = true;
  ancien.NumeroRNE[0] = 'X';
  ancien.SelectionneeEntreprise = true;
  const std::string brut = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAbsenceEleveVLMAvant11_0_0, ancien, false);
  ASSERT_EQ(brut.size(), 2u * 72);
  EXPECT_EQ(ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAbsenceEleveVLMAvant11_0_0, ancien, true), brut);
  EXPECT_EQ(brut.substr(2 * 40, 2 * 9), "010000000000000001");
  auto net11 = Mapping<TNetAbsenceEleveVLMAvant11_0_0>(base.get(), base->XiAbsenceEleve(), u"ABSENCEELEVE");
  TypeAbsenceEleve lu{};
  IPtr<IResultat> erreur;
  net11->ConvertirDepuisNet(
      ChaineCourteEssai::LireStocke<TypeNetAbsenceEleveVLMAvant11_0_0>(&TypeInfo_TypeNetAbsenceEleveVLMAvant11_0_0,
                                                                       brut, false),
      lu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.DemiJourneesBulletin, 2);
  EXPECT_TRUE(lu.EnvoyerLettre);
  EXPECT_TRUE(lu.EnvoyerSMS);
  EXPECT_TRUE(lu.EnvoyerLettreEntreprise);
  TypeNetAbsenceEleveVLMAvantTarvik avant20{};
  avant20.Ident = 4;
  avant20.IdentEleve = eleve.Ident;
  avant20.SMSSelectionne = true;
  avant20.NumeroRNE = u"0750001A";
  auto net20 = Mapping<TNetAbsenceEleveVLMAvantTarvik>(base.get(), base->XiAbsenceEleve(), u"ABSENCEELEVE");
  TypeAbsenceEleve lu20{};
  net20->ConvertirDepuisNet(avant20, lu20, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_TRUE(lu20.EnvoyerSMS);
  EXPECT_FALSE(lu20.EnvoyerLettre);
  EXPECT_EQ(lu20.Ident, 4u);
}

TEST(NetTableTrv_AbsenceEleve, ChoixDuFormat) {
  EXPECT_EQ(AbsenceEleveEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetAbsenceEleveVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(AbsenceEleveEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), TNetAbsenceEleveVLMAvantTarvik::StaticClass());
  EXPECT_EQ(AbsenceEleveEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetAbsenceEleve::StaticClass());
  EXPECT_EQ(AbsenceEleveEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetAbsenceEleve::StaticClass());
  EXPECT_EQ(AbsenceEleveEssaiClasse(PMK_TARVIK, {19, 9, 0, 0}), nullptr);
  EXPECT_EQ(AbsenceEleveEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_AbsenceEleveTest
