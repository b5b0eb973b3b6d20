#include "storage/school-life/NetTableTrv_NaturePunition.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_NaturePunitionTest {

using namespace NetTableEssai;

namespace {

// Makes the natures directly in the table and notes each call.
class TServiceNaturePunitionEssai : public TObjetInterfacable, public IServiceNaturePunition {
 public:
  explicit TServiceNaturePunitionEssai(TXiNaturePunition* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, TypeGenrePunition AGenre, uint32_t& ANumeroCree) override {
    FAppels += "C " + VersUtf8(ALibelle) + " " + std::to_string(AGenre) + ";";
    if (ALibelle == FRefus) throw Exception(u"refus");
    TypeNaturePunition nature{};
    nature.Libelle = ALibelle;
    nature.GenrePunition = AGenre;
    ANumeroCree = CreerLigne(*FTable, nature);
  }
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceNaturePunitionEssai, IServiceNaturePunition>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiNaturePunition* FTable;
};

TClass NaturePunitionEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurNaturePunition::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"NATUREPUNITION");
  return net != nullptr ? net->ClassType() : nullptr;
}

TypeNaturePunition NaturePunitionEssaiLue(TXiNaturePunition* ATable, uint32_t ANumero) {
  TypeNaturePunition nature;
  ATable->LireArticle(ANumero, nature);
  return nature;
}

}  // namespace

TEST(NetTableTrv_NaturePunition, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetNaturePunition>(base.get(), base->XiNaturePunition(), u"NATUREPUNITION");
  TypeNaturePunition nature{};
  nature.Ident = 6;
  nature.OrigineCreation = OCNP_Pre_TIG;
  nature.Libelle = u"TIG";
  nature.GenrePunition = GP_TIG;
  const std::string hexa = "06000000" "03" "03000000" "544947" "02" "00000000" "00000000";
  EXPECT_EQ(Ecrire(*net, nature), hexa);
  const auto lu = Lire<TypeNaturePunition>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCNP_Pre_TIG);
  EXPECT_EQ(lu.Libelle, u"TIG");
  EXPECT_EQ(lu.GenrePunition, GP_TIG);
  // Unknown origin and kind, and a template no row has: all reported.
  TypeNetNaturePunition stocke{};
  stocke.Ident = 7;
  stocke.OrigineCreation = 5;
  stocke.GenrePunition = 5;
  stocke.IdentSMSType = 12;
  TypeNaturePunition article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.OrigineCreation, OCNP_Utilisateur);
  EXPECT_EQ(article.GenrePunition, GP_ExclusionCours);
  EXPECT_EQ(article.NumeroSMSType, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 5 inconnue pour le champ OrigineCreation"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 5 inconnue pour le champ GenrePunition"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiSMSType - IDENT = 12"), std::string::npos) << messages;
}

TEST(NetTableTrv_NaturePunition, OrigineDesAnciennesNatures) {
  struct Cas {
    const char16_t* libelle;
    TypeOrigineCreationNaturePunition origine;
  };
  const Cas cas[] = {{u"retenue", OCNP_Pre_Retenue},
                     {u"EXCLUSION DE COURS", OCNP_Pre_ExclusionCours},
                     {u"tig", OCNP_Pre_TIG},
                     {u"Devoir supplémentaires", OCNP_Pre_DevoirsSupp},
                     {u"Devoirs supplémentaires", OCNP_Utilisateur},
                     {u"Colle", OCNP_Utilisateur}};
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetNaturePunitionVLMAvantTarvik>(base.get(), base->XiNaturePunition(), u"NATUREPUNITION");
  for (const Cas& c : cas) {
    TypeNetNaturePunitionVLMAvantTarvik stocke{};
    stocke.Ident = 2;
    stocke.Libelle = c.libelle;
    stocke.GenrePunition = GP_Retenues;
    TypeNaturePunition nature{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, nature, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(nature.OrigineCreation, c.origine) << VersUtf8(c.libelle);
    EXPECT_EQ(nature.Libelle, c.libelle);
    EXPECT_EQ(nature.GenrePunition, GP_Retenues);
  }
  // The record as stored, field by field: 115 bytes.
  TypeNetNaturePunitionVLMAvantTarvik stocke{};
  stocke.Ident = 2;
  stocke.Libelle = u"TIG";
  stocke.GenrePunition = GP_TIG;
  const std::string hexa = "02000000" "0300" + ChaineCourteEssai::Utf16("TIG", 47) + "02" "00000000" "00000000";
  EXPECT_EQ(ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetNaturePunitionVLMAvantTarvik, stocke, true), hexa);
}

TEST(NetTableTrv_NaturePunition, EnregistrementVLMAvant11Octets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetNaturePunitionVLMAvant11_0_0>(base.get(), base->XiNaturePunition(), u"NATUREPUNITION");
  // "Exclusion de cours" in code page 1252, then zeros to the kind.
  const std::string texte = "4578636C7573696F6E20646520636F757273";
  const std::string hexa = "05000000" "12" + texte + std::string(2 * (50 - 18), '0') + "00" "00000000" "00000000";
  ASSERT_EQ(hexa.size(), 2u * 64);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetNaturePunitionVLMAvant11_0_0>(
      &TypeInfo_TypeNetNaturePunitionVLMAvant11_0_0, hexa, false);
  TypeNaturePunition nature{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, nature, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(nature.Ident, 5u);
  EXPECT_EQ(nature.Libelle, u"Exclusion de cours");
  EXPECT_EQ(nature.OrigineCreation, OCNP_Pre_ExclusionCours);
  EXPECT_EQ(nature.GenrePunition, GP_ExclusionCours);
}

TEST(NetTableTrv_NaturePunition, NaturesPredefinies) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiNaturePunition* table = base->XiNaturePunition();
  auto* service = new TServiceNaturePunitionEssai(table);
  IServiceNaturePunition& interfaceService = *service;
  services.RecenserProxy(IServiceNaturePunition::IID, &interfaceService);
  TGestionnaireArticlesInitiauxNaturePunition gestionnaire(base.get(), false);
  // A school's own "Retenue" of another kind, and a built-in exclusion under
  // another label.
  TypeNaturePunition retenue{};
  retenue.Libelle = u"Retenue";
  retenue.GenrePunition = GP_Autre;
  const uint32_t numeroRetenue = CreerLigne(*table, retenue);
  TypeNaturePunition exclusion{};
  exclusion.Libelle = u"Exclu";
  exclusion.OrigineCreation = OCNP_Pre_ExclusionCours;
  const uint32_t numeroExclusion = CreerLigne(*table, exclusion);
  // A read-only run neither creates nor re-tags anything.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_EQ(NaturePunitionEssaiLue(table, numeroRetenue).OrigineCreation, OCNP_Utilisateur);
  EXPECT_EQ(table->NbArticles(), 2u);
  service->FRefus = u"TIG";
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "C TIG 2;C Devoirs supplémentaires 3;");
  const auto lueRetenue = NaturePunitionEssaiLue(table, numeroRetenue);
  EXPECT_EQ(lueRetenue.OrigineCreation, OCNP_Pre_Retenue);
  EXPECT_EQ(lueRetenue.GenrePunition, GP_Autre);
  EXPECT_EQ(NaturePunitionEssaiLue(table, numeroExclusion).Libelle, u"Exclu");
  const uint32_t numeroDevoirs = table->NumeroNatureDOrigine(OCNP_Pre_DevoirsSupp);
  ASSERT_NE(numeroDevoirs, 0u);
  EXPECT_EQ(NaturePunitionEssaiLue(table, numeroDevoirs).Libelle, u"Devoirs supplémentaires");
  EXPECT_EQ(table->NumeroNatureDOrigine(OCNP_Pre_TIG), 0u);
  // Once all are in place nothing more is asked; the refused one is asked again.
  service->FAppels.clear();
  service->FRefus.clear();
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "C TIG 2;");
  EXPECT_NE(table->NumeroNatureDOrigine(OCNP_Pre_TIG), 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_NaturePunition, ChoixDuFormat) {
  EXPECT_EQ(NaturePunitionEssaiClasse(PMK_VIRAMEL, 10), TNetNaturePunitionVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(NaturePunitionEssaiClasse(PMK_VIRAMEL, 11), TNetNaturePunitionVLMAvantTarvik::StaticClass());
  EXPECT_EQ(NaturePunitionEssaiClasse(PMK_VIRAMEL, 15), TNetNaturePunitionVLMAvantTarvik::StaticClass());
  EXPECT_EQ(NaturePunitionEssaiClasse(PMK_VIRAMEL, 20), TNetNaturePunition::StaticClass());
  EXPECT_EQ(NaturePunitionEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(NaturePunitionEssaiClasse(PMK_TARVIK, 20), TNetNaturePunition::StaticClass());
}

}  // namespace NetTableTrv_NaturePunitionTest
