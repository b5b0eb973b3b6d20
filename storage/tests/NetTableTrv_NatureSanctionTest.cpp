#include "storage/school-life/NetTableTrv_NatureSanction.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_NatureSanctionTest {

using namespace NetTableEssai;

namespace {

using TOrigine = TypeOrigineCreationNatureSanction;

// Makes the natures directly in the table and notes each call.
class TServiceNatureSanctionEssai : public TObjetInterfacable, public IServiceNatureSanction {
 public:
  explicit TServiceNatureSanctionEssai(TXiNatureSanction* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, TypeGenreSanction AGenre, uint32_t& ANumeroCree) override {
    FAppels += "C " + VersUtf8(ALibelle) + " " + std::to_string(AGenre) + ";";
    if (ALibelle == FRefus) throw Exception(u"refus");
    TypeNatureSanction nature{};
    nature.Libelle = ALibelle;
    nature.GenreSanction = AGenre;
    ANumeroCree = CreerLigne(*FTable, nature);
  }
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceNatureSanctionEssai, IServiceNatureSanction>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiNatureSanction* FTable;
};

TClass NatureSanctionEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurNatureSanction::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"NATURESANCTION");
  return net != nullptr ? net->ClassType() : nullptr;
}

TypeNatureSanction NatureSanctionEssaiLue(TXiNatureSanction* ATable, uint32_t ANumero) {
  TypeNatureSanction nature;
  ATable->LireArticle(ANumero, nature);
  return nature;
}

uint32_t NatureSanctionEssaiDOrigine(TXiNatureSanction* ATable, TOrigine AOrigine) {
  for (uint32_t numero = 1; numero <= ATable->NbArticles() + 8; ++numero) {
    TypeNatureSanction nature;
    if (ATable->TryLireArticle(numero, nature) && nature.OrigineCreation == AOrigine) return numero;
  }
  return 0;
}

}  // namespace

TEST(NetTableTrv_NatureSanction, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetNatureSanction>(base.get(), base->XiNatureSanction(), u"NATURESANCTION");
  TypeNatureSanction nature{};
  nature.Ident = 6;
  nature.OrigineCreation = TOrigine::OCNS_Pre_ExclusionDP;
  nature.Libelle = u"DP";
  nature.GenreSanction = GS_ExclusionDP;
  const std::string hexa = "06000000" "06" "02000000" "4450" "06" "00000000" "00000000";
  EXPECT_EQ(Ecrire(*net, nature), hexa);
  const auto lu = Lire<TypeNatureSanction>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, TOrigine::OCNS_Pre_ExclusionDP);
  EXPECT_EQ(lu.Libelle, u"DP");
  EXPECT_EQ(lu.GenreSanction, GS_ExclusionDP);
  TypeNetNatureSanction stocke{};
  stocke.Ident = 7;
  stocke.OrigineCreation = 7;
  stocke.GenreSanction = 8;
  stocke.IdentLettreType = 12;
  TypeNatureSanction article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.OrigineCreation, TOrigine::OCNS_Utilisateur);
  EXPECT_EQ(article.GenreSanction, GS_Avertissement);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 7 inconnue pour le champ OrigineCreation"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 8 inconnue pour le champ GenreSanction"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiLettreType - IDENT = 12"), std::string::npos) << messages;
}

TEST(NetTableTrv_NatureSanction, OrigineDesAnciennesNatures) {
  struct Cas {
    const char16_t* libelle;
    TOrigine origine;
  };
  const Cas cas[] = {{u"blâme", TOrigine::OCNS_Pre_Blame},
                     {u"AVERTISSEMENT", TOrigine::OCNS_Pre_Avertissement},
                     {u"exclusion définitive", TOrigine::OCNS_Pre_ExclusionDefinitive},
                     {u"Exclusion dp", TOrigine::OCNS_Pre_ExclusionDP},
                     {u"Rappel à l'ordre", TOrigine::OCNS_Utilisateur}};
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetNatureSanctionVLMAvantTarvik>(base.get(), base->XiNatureSanction(), u"NATURESANCTION");
  for (const Cas& c : cas) {
    TypeNetNatureSanctionVLMAvantTarvik stocke{};
    stocke.Ident = 2;
    stocke.Libelle = c.libelle;
    stocke.GenreSanction = GS_Blame;
    TypeNatureSanction nature{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, nature, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(nature.OrigineCreation, c.origine) << VersUtf8(c.libelle);
    EXPECT_EQ(nature.Libelle, c.libelle);
    EXPECT_EQ(nature.GenreSanction, GS_Blame);
  }
}

TEST(NetTableTrv_NatureSanction, EnregistrementVLMAvant11Octets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetNatureSanctionVLMAvant11_0_0>(base.get(), base->XiNatureSanction(), u"NATURESANCTION");
  // "Blâme" in code page 1252, then zeros to the kind.
  const std::string hexa = "05000000" "05" "426CE26D65" + std::string(2 * (50 - 5), '0') + "01" "00000000" "00000000";
  ASSERT_EQ(hexa.size(), 2u * 64);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetNatureSanctionVLMAvant11_0_0>(
      &TypeInfo_TypeNetNatureSanctionVLMAvant11_0_0, hexa, false);
  TypeNatureSanction nature{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, nature, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(nature.Libelle, u"Blâme");
  EXPECT_EQ(nature.OrigineCreation, TOrigine::OCNS_Pre_Blame);
  EXPECT_EQ(nature.GenreSanction, GS_Blame);
}

TEST(NetTableTrv_NatureSanction, NaturesPredefinies) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiNatureSanction* table = base->XiNatureSanction();
  auto* service = new TServiceNatureSanctionEssai(table);
  IServiceNatureSanction& interfaceService = *service;
  services.RecenserProxy(IServiceNatureSanction::IID, &interfaceService);
  TGestionnaireArticlesInitiauxNatureSanction gestionnaire(base.get(), false);
  TypeNatureSanction blame{};
  blame.Libelle = u"Blâme";
  blame.GenreSanction = GS_Autre_Sanction;
  const uint32_t numeroBlame = CreerLigne(*table, blame);
  // A read-only run creates nothing and changes nothing.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_EQ(NatureSanctionEssaiLue(table, numeroBlame).OrigineCreation, TOrigine::OCNS_Utilisateur);
  service->FRefus = u"Exclusion DP";
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels,
            "C Avertissement 0;C Exclusion temporaire 2;C Exclusion définitive 3;C Exclusion Internat 5;"
            "C Exclusion DP 6;");
  const auto lu = NatureSanctionEssaiLue(table, numeroBlame);
  EXPECT_EQ(lu.OrigineCreation, TOrigine::OCNS_Pre_Blame);
  EXPECT_EQ(lu.GenreSanction, GS_Autre_Sanction);
  EXPECT_NE(NatureSanctionEssaiDOrigine(table, TOrigine::OCNS_Pre_ExclusionInternat), 0u);
  EXPECT_EQ(NatureSanctionEssaiDOrigine(table, TOrigine::OCNS_Pre_ExclusionDP), 0u);
  EXPECT_EQ(table->NbArticles(), 5u);
  service->FAppels.clear();
  service->FRefus.clear();
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "C Exclusion DP 6;");
  EXPECT_EQ(table->NbArticles(), 6u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_NatureSanction, ChoixDuFormat) {
  EXPECT_EQ(NatureSanctionEssaiClasse(PMK_VIRAMEL, 10), TNetNatureSanctionVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(NatureSanctionEssaiClasse(PMK_VIRAMEL, 11), TNetNatureSanctionVLMAvantTarvik::StaticClass());
  EXPECT_EQ(NatureSanctionEssaiClasse(PMK_VIRAMEL, 19), TNetNatureSanctionVLMAvantTarvik::StaticClass());
  EXPECT_EQ(NatureSanctionEssaiClasse(PMK_VIRAMEL, 20), TNetNatureSanction::StaticClass());
  EXPECT_EQ(NatureSanctionEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(NatureSanctionEssaiClasse(PMK_QEL, 20), TNetNatureSanction::StaticClass());
}

}  // namespace NetTableTrv_NatureSanctionTest
