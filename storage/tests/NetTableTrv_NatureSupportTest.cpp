#include "storage/people/NetTableTrv_NatureSupport.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_NatureSupport.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_NatureSupportTest {

using namespace NetTableEssai;

namespace {

// Makes the natures directly in the table and notes each call.
class TServiceNatureSupportEssai : public TObjetInterfacable, public IServiceNatureSupport {
 public:
  explicit TServiceNatureSupportEssai(TXiNatureSupport* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    FAppels += "C " + VersUtf8(ALibelle) + ";";
    if (ALibelle == FRefus) throw Exception(u"refus");
    TypeNatureSupport nature{};
    nature.Libelle = ALibelle;
    ANumeroCree = CreerLigne(*FTable, nature);
  }
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceNatureSupportEssai, IServiceNatureSupport>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiNatureSupport* FTable;
};

TClass NatureSupportEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurNatureSupport::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"NATURESUPPORT");
  return net != nullptr ? net->ClassType() : nullptr;
}

TypeNatureSupport NatureSupportEssaiLue(TXiNatureSupport* ATable, uint32_t ANumero) {
  TypeNatureSupport nature;
  ATable->LireArticle(ANumero, nature);
  return nature;
}

}  // namespace

TEST(NetTableTrv_NatureSupport, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetNatureSupport>(base.get(), base->XiNatureSupport(), u"NATURESUPPORT");
  TypeNatureSupport nature{};
  nature.Ident = 2;
  nature.OrigineCreation = OCNS_Pre_SNB;
  nature.Libelle = u"SNB";
  const std::string hexa = "02000000" "04" "03000000" "534E42";
  EXPECT_EQ(Ecrire(*net, nature), hexa);
  const auto lu = Lire<TypeNatureSupport>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCNS_Pre_SNB);
  EXPECT_EQ(lu.Libelle, u"SNB");
  // Every base below 20: the origin and a 25-character label, 57 bytes.
  auto netAncien = Mapping<TNetNatureSupportTrvAvant2000>(base.get(), base->XiNatureSupport(), u"NATURESUPPORT");
  const std::string ancien = "03000000" "02" "0200" + ChaineCourteEssai::Utf16("CH", 23);
  ASSERT_EQ(ancien.size(), 2u * 57);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetNatureSupportTrvAvant2000>(
      &TypeInfo_TypeNetNatureSupportTrvAvant2000, ancien, true);
  TypeNatureSupport article{};
  IPtr<IResultat> erreur;
  netAncien->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Ident, 3u);
  EXPECT_EQ(article.OrigineCreation, OCNS_Pre_CH);
  EXPECT_EQ(article.Libelle, u"CH");
}

TEST(NetTableTrv_NatureSupport, OrigineDesNaturesDuProduitEmploiDuTemps) {
  struct Cas {
    const char16_t* libelle;
    TypeOrigineCreationNatureSupport origine;
  };
  const Cas cas[] = {{u"CH", OCNS_Pre_CH}, {u"CH ", OCNS_Utilisateur}, {u"peps", OCNS_Pre_PEPS},
                     {u"Bmp", OCNS_Pre_BMP}, {u"SNB", OCNS_Pre_SNB},   {u"TZR", OCNS_Utilisateur}};
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetNatureSupportQELAvant1600>(base.get(), base->XiNatureSupport(), u"NATURESUPPORT");
  for (const Cas& c : cas) {
    TypeNetNatureSupportQELAvant1600 stocke{};
    stocke.Ident = 1;
    stocke.Libelle = c.libelle;
    TypeNatureSupport nature{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, nature, erreur, 0);
    EXPECT_EQ(nature.OrigineCreation, c.origine) << VersUtf8(c.libelle);
    EXPECT_EQ(nature.Libelle, c.libelle);
  }
}

TEST(NetTableTrv_NatureSupport, NaturesPredefinies) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiNatureSupport* table = base->XiNatureSupport();
  auto* service = new TServiceNatureSupportEssai(table);
  IServiceNatureSupport& interfaceService = *service;
  services.RecenserProxy(IServiceNatureSupport::IID, &interfaceService);
  TGestionnaireArticlesInitiauxNatureSupport gestionnaire(base.get(), false);
  TypeNatureSupport peps{};
  peps.Libelle = u"PEPS";
  const uint32_t numeroPeps = CreerLigne(*table, peps);
  // Even a read-only run gives the users' "PEPS" its origin, without the service.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_EQ(NatureSupportEssaiLue(table, numeroPeps).OrigineCreation, OCNS_Pre_PEPS);
  EXPECT_EQ(table->NbArticles(), 1u);
  service->FRefus = u"SNB";
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "C CH;C BMP;C SNB;");
  EXPECT_EQ(table->NbArticles(), 3u);
  EXPECT_NE(NumeroDeCle(table->FIndexOrigineCreation, {OCNS_Pre_CH}), 0u);
  EXPECT_NE(NumeroDeCle(table->FIndexOrigineCreation, {OCNS_Pre_BMP}), 0u);
  EXPECT_EQ(NumeroDeCle(table->FIndexOrigineCreation, {OCNS_Pre_SNB}), 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_NatureSupport, ChoixDuFormat) {
  EXPECT_EQ(NatureSupportEssaiClasse(PMK_QEL, 15), TNetNatureSupportQELAvant1600::StaticClass());
  EXPECT_EQ(NatureSupportEssaiClasse(PMK_QEL, 16), TNetNatureSupportTrvAvant2000::StaticClass());
  EXPECT_EQ(NatureSupportEssaiClasse(PMK_QEL, 20), TNetNatureSupport::StaticClass());
  EXPECT_EQ(NatureSupportEssaiClasse(PMK_VIRAMEL, 11), nullptr);
  EXPECT_EQ(NatureSupportEssaiClasse(PMK_VIRAMEL, 12), TNetNatureSupportTrvAvant2000::StaticClass());
  EXPECT_EQ(NatureSupportEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(NatureSupportEssaiClasse(PMK_TARVIK, 20), TNetNatureSupport::StaticClass());
}

}  // namespace NetTableTrv_NatureSupportTest
