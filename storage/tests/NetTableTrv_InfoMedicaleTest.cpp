#include "storage/school-life/NetTableTrv_InfoMedicale.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_InfoMedicale.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InfoMedicaleTest {

using namespace NetTableEssai;

namespace {

class TServiceInfoMedicaleEssai : public TObjetInterfacable, public IServiceInfoMedicale {
 public:
  explicit TServiceInfoMedicaleEssai(TXiInfoMedicale* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeInfoMedicale& AInfo, uint32_t& ANumeroCree) override {
    ++FCreations;
    ANumeroCree = FTable->Creer(AInfo);
  }
  void ModifierOrigineCreation(uint32_t ANumero, TypeOrigineCreationInfoMedicale AOrigine) override {
    ++FModifications;
    TypeInfoMedicale info;
    FTable->LireArticle(ANumero, info);
    info.OrigineCreation = AOrigine;
    FTable->Modifier(ANumero, info);
  }
  int FCreations = 0;
  int FModifications = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceInfoMedicaleEssai, IServiceInfoMedicale>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiInfoMedicale* FTable;
};

TClass InfoMedicaleEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInfoMedicale::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INFOMEDICALE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_InfoMedicale, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetInfoMedicale>(base.get(), base->XiInfoMedicale(), u"INFOMEDICALE");
  TypeInfoMedicale info{};
  info.Ident = 7;
  info.OrigineCreation = OCIFM_Pre_Allergene_Lait;
  info.Libelle = u"Lait";
  info.TypeInfo = IFM_Allergie;
  info.Alimentaire = true;
  const std::string hexa =
      "07000000"
      "08000000"
      "04000000"
      "4C616974"
      "01000000"
      "01";
  EXPECT_EQ(Ecrire(*net, info), hexa);
  const auto lu = Lire<TypeInfoMedicale>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCIFM_Pre_Allergene_Lait);
  EXPECT_EQ(lu.Libelle, u"Lait");
  EXPECT_EQ(lu.TypeInfo, IFM_Allergie);
  EXPECT_TRUE(lu.Alimentaire);
  // Only the low byte of the stored origin counts; an unknown origin reads
  // as a user's row and is reported.
  TypeNetInfoMedicale stocke{};
  stocke.OrigineCreation = 0x0102;
  stocke.TypeInfo = 0x0300;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, info, erreur, 0);
  EXPECT_EQ(info.OrigineCreation, OCIFM_Pre_Vaccin_BCG);
  EXPECT_EQ(info.TypeInfo, IFM_Vaccination);
  EXPECT_EQ(erreur, nullptr);
  stocke.OrigineCreation = 30;
  net->ConvertirDepuisNet(stocke, info, erreur, 0);
  EXPECT_EQ(info.OrigineCreation, OCIFM_Utilisateur);
  EXPECT_NE(Messages(erreur).find("Valeur 30 inconnue pour le champ OrigineCreation"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_InfoMedicale, AnciensFormatsOrigineDuLibelle) {
  auto base = NouvelleBaseXiTrvEssai();
  IPtr<IResultat> erreur;
  TypeInfoMedicale info{};
  // Below 12: "LAIT " under the allergies is the built-in milk allergen.
  auto vlm12 = Mapping<TNetInfoMedicaleVLMAvant12_0_0>(base.get(), base->XiInfoMedicale(), u"INFOMEDICALE");
  std::string hexa = "05000000" "0500" + ChaineCourteEssai::Utf16("LAIT ", 45) + "01" "01";
  ASSERT_EQ(hexa.size(), 2u * 108);
  auto stocke12 = ChaineCourteEssai::LireStocke<TypeNetInfoMedicaleVLMAvant12_0_0>(
      &TypeInfo_TypeNetInfoMedicaleVLMAvant12_0_0, hexa, false);
  vlm12->ConvertirDepuisNet(stocke12, info, erreur, 0);
  EXPECT_EQ(info.Ident, 5u);
  EXPECT_EQ(info.Libelle, u"LAIT ");
  EXPECT_EQ(info.TypeInfo, IFM_Allergie);
  EXPECT_TRUE(info.Alimentaire);
  EXPECT_EQ(info.OrigineCreation, OCIFM_Pre_Allergene_Lait);
  EXPECT_EQ(erreur, nullptr);
  // The same label under the vaccinations is a user's row.
  hexa = "05000000" "0400" + ChaineCourteEssai::Utf16("Lait", 46) + "00" "00";
  stocke12 = ChaineCourteEssai::LireStocke<TypeNetInfoMedicaleVLMAvant12_0_0>(
      &TypeInfo_TypeNetInfoMedicaleVLMAvant12_0_0, hexa, false);
  vlm12->ConvertirDepuisNet(stocke12, info, erreur, 0);
  EXPECT_EQ(info.OrigineCreation, OCIFM_Utilisateur);
  // Below 11: an aligned record of 60 bytes, a single-byte label.
  auto vlm11 = Mapping<TNetInfoMedicaleVLMAvant11_0_0>(base.get(), base->XiInfoMedicale(), u"INFOMEDICALE");
  hexa = "06000000" "03" "424347" + std::string(2 * 47, '0') + "00" "00" "000000";
  ASSERT_EQ(hexa.size(), 2u * 60);
  const auto stocke11 = ChaineCourteEssai::LireStocke<TypeNetInfoMedicaleVLMAvant11_0_0>(
      &TypeInfo_TypeNetInfoMedicaleVLMAvant11_0_0, hexa, false);
  vlm11->ConvertirDepuisNet(stocke11, info, erreur, 0);
  EXPECT_EQ(info.Ident, 6u);
  EXPECT_EQ(info.Libelle, u"BCG");
  EXPECT_EQ(info.OrigineCreation, OCIFM_Pre_Vaccin_BCG);
  // A kind outside the enumeration reads as a vaccination and is reported.
  hexa = "06000000" "03" "424347" + std::string(2 * 47, '0') + "07" "00" "000000";
  const auto abime = ChaineCourteEssai::LireStocke<TypeNetInfoMedicaleVLMAvant11_0_0>(
      &TypeInfo_TypeNetInfoMedicaleVLMAvant11_0_0, hexa, false);
  vlm11->ConvertirDepuisNet(abime, info, erreur, 0);
  EXPECT_EQ(info.TypeInfo, IFM_Vaccination);
  EXPECT_NE(Messages(erreur).find("Valeur 7 inconnue pour le champ TypeInfo"), std::string::npos);
}

TEST(NetTableTrv_InfoMedicale, ChoixDuFormat) {
  EXPECT_EQ(InfoMedicaleEssaiClasse(PMK_VIRAMEL, 9), nullptr);
  EXPECT_EQ(InfoMedicaleEssaiClasse(PMK_VIRAMEL, 10), TNetInfoMedicaleVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(InfoMedicaleEssaiClasse(PMK_VIRAMEL, 11), TNetInfoMedicaleVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(InfoMedicaleEssaiClasse(PMK_VIRAMEL, 12), TNetInfoMedicale::StaticClass());
  EXPECT_EQ(InfoMedicaleEssaiClasse(PMK_QEL, 15), nullptr);
  EXPECT_EQ(InfoMedicaleEssaiClasse(PMK_QEL, 16), TNetInfoMedicale::StaticClass());
  EXPECT_EQ(InfoMedicaleEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(InfoMedicaleEssaiClasse(PMK_TARVIK, 20), TNetInfoMedicale::StaticClass());
}

TEST(NetTableTrv_InfoMedicale, InformationsPredefinies) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiInfoMedicale* table = base->XiInfoMedicale();
  // A user's own "BCG" vaccination gets the built-in origin instead of a
  // second row.
  TypeInfoMedicale bcg{};
  bcg.Libelle = u"BCG";
  bcg.TypeInfo = IFM_Vaccination;
  const uint32_t numeroBcg = CreerLigne(*table, bcg);
  TListeProxiesServicesInvocables services;
  auto* service = new TServiceInfoMedicaleEssai(table);
  IInterface& proxy = static_cast<IServiceInfoMedicale&>(*service);
  services.RecenserProxy(IServiceInfoMedicale::IID, &proxy);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxInfoMedicale> gestionnaire(
      new TGestionnaireArticlesInitiauxInfoMedicale(base.get(), false));
  gestionnaire->InitialiserArticlesPredefinis(false);
  EXPECT_EQ(table->NbArticles(), 23u);
  EXPECT_EQ(service->FModifications, 1);
  EXPECT_EQ(service->FCreations, 22);
  EXPECT_EQ(NumeroDeCle(table->FIndexOrigineCreation, {OCIFM_Pre_Vaccin_BCG}), numeroBcg);
  TypeInfoMedicale halal;
  table->LireArticle(NumeroDeCle(table->FIndexOrigineCreation, {OCIFM_Pre_Restriction_Halal}), halal);
  EXPECT_EQ(halal.Libelle, u"Halâl");
  EXPECT_EQ(halal.TypeInfo, IFM_Restriction);
  TypeInfoMedicale arachide;
  table->LireArticle(NumeroDeCle(table->FIndexOrigineCreation, {OCIFM_Pre_Allergene_Arachide}), arachide);
  EXPECT_TRUE(arachide.Alimentaire);
  // Built-in rows are protected.
  EXPECT_FALSE(table->EstModifiable(numeroBcg));
  EXPECT_FALSE(table->EstSupprimable(numeroBcg));
  // A second run finds everything by origin and calls nothing.
  gestionnaire->InitialiserArticlesPredefinis(false);
  EXPECT_EQ(table->NbArticles(), 23u);
  EXPECT_EQ(service->FCreations, 22);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_InfoMedicale, CopieDuServeurNeCreeRien) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiInfoMedicale* table = base->XiInfoMedicale();
  TypeInfoMedicale bcg{};
  bcg.Libelle = u"BCG";
  bcg.TypeInfo = IFM_Vaccination;
  const uint32_t numeroBcg = CreerLigne(*table, bcg);
  std::unique_ptr<TGestionnaireArticlesInitiauxInfoMedicale> gestionnaire(
      new TGestionnaireArticlesInitiauxInfoMedicale(base.get(), false));
  gestionnaire->InitialiserArticlesPredefinis(true);
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_TRUE(table->EstModifiable(numeroBcg));
  // Without any service a writable run creates nothing either, and never
  // raises.
  gestionnaire->InitialiserArticlesPredefinis(false);
  EXPECT_EQ(table->NbArticles(), 1u);
}

}  // namespace NetTableTrv_InfoMedicaleTest
