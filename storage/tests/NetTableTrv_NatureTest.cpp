#include "storage/school-life/NetTableTrv_Nature.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Nature.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_NatureTest {

using namespace NetTableEssai;

namespace {

using TOrigineNature = TypeOrigineCreationNature;

// Makes the natures directly in the table and notes each call.
class TServiceNatureEssai : public TObjetInterfacable, public IServiceNature {
 public:
  explicit TServiceNatureEssai(TXiNature* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    FAppels += "C " + VersUtf8(ALibelle) + ";";
    if (ALibelle == FRefus) throw Exception(u"refus");
    TypeNature nature{};
    nature.Libelle = ALibelle;
    ANumeroCree = CreerLigne(*FTable, nature);
  }
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceNatureEssai, IServiceNature>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiNature* FTable;
};

// A teacher's grade-book base.
class TNetBaseNatureTessarinEssai : public TNetBaseStockageEssai, public INetBaseTessarin {
 public:
  using TNetBaseStockageEssai::TNetBaseStockageEssai;
  void DeclarerNetParametres() override {}
  TNetParametresTessarin* GetNetParametres() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseNatureTessarinEssai, INetBaseTessarin>(this, AIID, AObj) ||
           TNetBaseStockageEssai::ChercherInterface(AIID, AObj);
  }
};

TClass NatureEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurNature::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"NATURE");
  return net != nullptr ? net->ClassType() : nullptr;
}

TypeNature NatureEssaiLue(TXiNature* ATable, uint32_t ANumero) {
  TypeNature nature;
  ATable->LireArticle(ANumero, nature);
  return nature;
}

}  // namespace

TEST(NetTableTrv_Nature, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetNature>(base.get(), base->XiNature(), u"NATURE");
  TypeNature nature{};
  nature.Ident = 4;
  nature.OrigineCreation = TOrigineNature::OCN_Pre_Passage;
  nature.Libelle = u"Passage";
  nature.Ordre = 3;
  const std::string hexa = "04000000" "02" "07000000" "50617373616765";
  EXPECT_EQ(Ecrire(*net, nature), hexa);
  const auto lu = Lire<TypeNature>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, TOrigineNature::OCN_Pre_Passage);
  EXPECT_EQ(lu.Libelle, u"Passage");
  EXPECT_EQ(lu.Ordre, 0u);
  TypeNetNature stocke{};
  stocke.OrigineCreation = 6;
  TypeNature article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.OrigineCreation, TOrigineNature::OCN_Utilisateur);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 6 inconnue pour le champ OrigineCreation"), std::string::npos) << messages;
}

TEST(NetTableTrv_Nature, OrdreDUneNouvelleNature) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiNature* table = base->XiNature();
  for (int i = 0; i < 7; ++i) {
    TypeNature nature{};
    nature.Libelle = u"N" + IntToStr(i);
    nature.Ordre = static_cast<uint32_t>(i + 1);
    CreerLigne(*table, nature);
  }
  auto net = Mapping<TNetNature>(base.get(), table, u"NATURE");
  TypeNature nouvelle{};
  nouvelle.Libelle = u"Nouvelle";
  const uint32_t numero = CreerLigne(*table, nouvelle);
  net->ApresModificationArticle(GenreDeNetCommande(TypeNetCommande::C), numero);
  EXPECT_EQ(NatureEssaiLue(table, numero).Ordre, 8u);
  // A modification leaves the order alone.
  TypeNature modifiee = NatureEssaiLue(table, numero);
  modifiee.Ordre = 2;
  table->Modifier(numero, &modifiee);
  net->ApresModificationArticle(GenreDeNetCommande(TypeNetCommande::M), numero);
  EXPECT_EQ(NatureEssaiLue(table, numero).Ordre, 2u);
}

TEST(NetTableTrv_Nature, AnciensEnregistrements) {
  auto base = NouvelleBaseXiTrvEssai();
  auto netTarvik = Mapping<TNetNatureVLMAvantTarvik>(base.get(), base->XiNature(), u"NATURE");
  TypeNetNatureVLMAvantTarvik ancien{};
  ancien.Ident = 3;
  ancien.Libelle = u"  vie active ";
  TypeNature nature{};
  IPtr<IResultat> erreur;
  netTarvik->ConvertirDepuisNet(ancien, nature, erreur, 0);
  EXPECT_EQ(nature.OrigineCreation, TOrigineNature::OCN_Pre_VieActive);
  EXPECT_EQ(nature.Libelle, u"  vie active ");
  // "Réorientation" in code page 1252, then zeros; the grade book's order.
  const std::string libelle = "0D" "52E96F7269656E746174696F6E" + std::string(2 * 10, '0');
  const std::string hexa = "05000000" + libelle + "07000000";
  ASSERT_EQ(hexa.size(), 2u * 32);
  auto netTessarin = Mapping<TNetNatureTessarinVLMAvant11_0_0>(base.get(), base->XiNature(), u"NATURE");
  const auto stockeTessarin = ChaineCourteEssai::LireStocke<TypeNetNatureTessarinVLMAvant11_0_0>(
      &TypeInfo_TypeNetNatureTessarinVLMAvant11_0_0, hexa, false);
  netTessarin->ConvertirDepuisNet(stockeTessarin, nature, erreur, 0);
  EXPECT_EQ(nature.Libelle, u"Réorientation");
  EXPECT_EQ(nature.OrigineCreation, TOrigineNature::OCN_Pre_ReOrientation);
  EXPECT_EQ(nature.Ordre, 7u);
  auto netAncien = Mapping<TNetNatureVLMAvant11_0_0>(base.get(), base->XiNature(), u"NATURE");
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetNatureVLMAvant11_0_0>(
      &TypeInfo_TypeNetNatureVLMAvant11_0_0, "05000000" + libelle, false);
  nature.Ordre = 9;
  netAncien->ConvertirDepuisNet(stocke, nature, erreur, 0);
  EXPECT_EQ(nature.Libelle, u"Réorientation");
  EXPECT_EQ(nature.Ordre, 0u);
}

TEST(NetTableTrv_Nature, NaturesPredefinies) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiNature* table = base->XiNature();
  auto* service = new TServiceNatureEssai(table);
  IServiceNature& interfaceService = *service;
  services.RecenserProxy(IServiceNature::IID, &interfaceService);
  TGestionnaireArticlesInitiauxNature gestionnaire(base.get(), false);
  TypeNature passage{};
  passage.Libelle = u"Passage";
  const uint32_t numeroPassage = CreerLigne(*table, passage);
  // A read-only run leaves the users' "Passage" as it is.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_EQ(NatureEssaiLue(table, numeroPassage).OrigineCreation, TOrigineNature::OCN_Utilisateur);
  service->FRefus = u"Vie active";
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "C Apprentissage;C Redoublement;C Réorientation;C Vie active;");
  EXPECT_EQ(NatureEssaiLue(table, numeroPassage).OrigineCreation, TOrigineNature::OCN_Pre_Passage);
  EXPECT_EQ(table->NbArticles(), 4u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Nature, ChoixDuFormat) {
  EXPECT_EQ(NatureEssaiClasse(PMK_VIRAMEL, 10), TNetNatureVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(NatureEssaiClasse(PMK_VIRAMEL, 11), TNetNatureVLMAvantTarvik::StaticClass());
  EXPECT_EQ(NatureEssaiClasse(PMK_VIRAMEL, 19), TNetNatureVLMAvantTarvik::StaticClass());
  EXPECT_EQ(NatureEssaiClasse(PMK_VIRAMEL, 20), TNetNature::StaticClass());
  EXPECT_EQ(NatureEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(NatureEssaiClasse(PMK_TARVIK, 20), TNetNature::StaticClass());
  auto baseXi = NouvelleBaseXiTrvEssai();
  TNetBaseNatureTessarinEssai carnet(baseXi.get());
  carnet.FInstancier = [](TNetBase* ANetBase) { TInstanciateurNature::Instancier(ANetBase); };
  carnet.Ouvrir(PMK_VIRAMEL, {10, 0, 0, 0});
  TNetXi* net = carnet.GetNetXiParNom(u"NATURE");
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(net->ClassType(), TNetNatureTessarinVLMAvant11_0_0::StaticClass());
}

}  // namespace NetTableTrv_NatureTest
