#include "storage/internships/NetTableTrv_TypeDeStage.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_TypeDeStage.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_TypeDeStageTest {

using namespace NetTableEssai;

namespace {

// Creates user kinds directly in the table.
class TServiceTypeDeStageEssai : public TObjetInterfacable, public IServiceTypeDeStage {
 public:
  explicit TServiceTypeDeStageEssai(TXiTypeDeStage* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServiceTypeDeStage* CommeInterface() { return this; }
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    ++FCreations;
    TypeTypeDeStage type{};
    type.Libelle = ALibelle;
    ANumeroCree = CreerLigne(*FTable, type);
  }
  int FCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceTypeDeStageEssai, IServiceTypeDeStage>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiTypeDeStage* FTable;
};

}  // namespace

TEST(NetTableTrv_TypeDeStage, FormatsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetTypeDeStage>(base.get(), base->XiTypeDeStage(), u"TYPEDESTAGE");
  TypeTypeDeStage type{};
  type.Ident = 3;
  type.OrigineCreation = OCTDS_Pre_Ouvrier;
  type.Libelle = u"Ouvrier";
  const std::string hexa = "03000000" "02" "07000000" "4F757672696572";
  EXPECT_EQ(Ecrire(*net, type), hexa);
  const auto lu = Lire<TypeTypeDeStage>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCTDS_Pre_Ouvrier);
  EXPECT_EQ(lu.Libelle, u"Ouvrier");

  // Grades product below 11: the origin from the label, trimmed, any case.
  auto vlm = Mapping<TNetTypeDeStageVLMAvant11_0_0>(base.get(), base->XiTypeDeStage(), u"TYPEDESTAGE");
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetTypeDeStageVLMAvant11_0_0>(
      &TypeInfo_TypeNetTypeDeStageVLMAvant11_0_0, "05000000" "09" "206F757672696572" "09" + std::string(492, '0'),
      false);
  TypeTypeDeStage article{};
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.Ident, 5u);
  EXPECT_EQ(article.Libelle, u" ouvrier\t");
  EXPECT_EQ(article.OrigineCreation, OCTDS_Pre_Ouvrier);
  // Below 20: a short string of 255; another label is a user's kind.
  auto tarvik = Mapping<TNetTypeDeStageVLMAvantTarvik>(base.get(), base->XiTypeDeStage(), u"TYPEDESTAGE");
  TypeNetTypeDeStageVLMAvantTarvik avant20{};
  avant20.Libelle = u"Stage d'été";
  tarvik->ConvertirDepuisNet(avant20, article, erreur, 0);
  EXPECT_EQ(article.Libelle, u"Stage d'été");
  EXPECT_EQ(article.OrigineCreation, OCTDS_Utilisateur);
}

TEST(NetTableTrv_TypeDeStage, TypesPredefinis) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiTypeDeStage* table = base->XiTypeDeStage();
  auto* service = new TServiceTypeDeStageEssai(table);
  services.RecenserProxy(IServiceTypeDeStage::IID, service->CommeInterface());
  TypeTypeDeStage ouvrier{};
  ouvrier.Libelle = u"Ouvrier";
  const uint32_t numeroOuvrier = CreerLigne(*table, ouvrier);
  TGestionnaireArticlesInitiauxTypeDeStage gestionnaire(base.get(), false);
  // Read-only: the existing one is protected, nothing is created.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FCreations, 0);
  EXPECT_FALSE(table->EstModifiable(numeroOuvrier));
  EXPECT_EQ(table->NumeroTypeDeStageEnEntreprise(), 0u);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FCreations, 2);
  EXPECT_EQ(table->NbArticles(), 3u);
  const uint32_t enEntreprise = table->NumeroTypeDeStageEnEntreprise();
  ASSERT_NE(enEntreprise, 0u);
  TypeTypeDeStage lu;
  table->LireArticle(enEntreprise, lu);
  EXPECT_EQ(lu.Libelle, u"En entreprise");
  EXPECT_FALSE(table->EstSupprimable(enEntreprise));
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FCreations, 2);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_TypeDeStage, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurTypeDeStage::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"TYPEDESTAGE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {9, 0, 0, 0}), nullptr);
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetTypeDeStageVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {11, 0, 0, 0}), TNetTypeDeStageVLMAvantTarvik::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {20, 0, 0, 0}), TNetTypeDeStage::StaticClass());
}

}  // namespace NetTableTrv_TypeDeStageTest
