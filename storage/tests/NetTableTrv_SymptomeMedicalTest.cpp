#include "storage/school-life/NetTableTrv_SymptomeMedical.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_SymptomeMedical.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_SymptomeMedicalTest {

using namespace NetTableEssai;

namespace {

class TServiceSymptomeMedicalEssai : public TObjetInterfacable, public IServiceSymptomeMedical {
 public:
  explicit TServiceSymptomeMedicalEssai(TXiSymptomeMedical* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeSymptomeMedical& ASymptome, uint32_t& ANumeroCree) override {
    ANumeroCree = FTable->Creer(ASymptome);
  }
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    ++FCreations;
    if (ALibelle == u"Foulure") throw Exception(u"refus");
    TypeSymptomeMedical symptome;
    FTable->InitialiserArticle(symptome);
    symptome.Libelle = ALibelle;
    ANumeroCree = FTable->Creer(symptome);
  }
  int FCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSymptomeMedicalEssai, IServiceSymptomeMedical>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiSymptomeMedical* FTable;
};

TClass SymptomeMedicalEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSymptomeMedical::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SYMPTOMEMEDICAL");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_SymptomeMedical, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSymptomeMedical>(base.get(), base->XiSymptomeMedical(), u"SYMPTOMEMEDICAL");
  TypeSymptomeMedical symptome{};
  symptome.Ident = 3;
  symptome.OrigineCreation = OCSM_Pre_Fievre;
  symptome.Libelle = u"Fièvre";
  const std::string hexa =
      "03000000"
      "03"
      "07000000"
      "4669C3A8767265";
  EXPECT_EQ(Ecrire(*net, symptome), hexa);
  const auto lu = Lire<TypeSymptomeMedical>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCSM_Pre_Fievre);
  EXPECT_EQ(lu.Libelle, u"Fièvre");
  TypeNetSymptomeMedical stocke{};
  stocke.OrigineCreation = 8;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, symptome, erreur, 0);
  EXPECT_EQ(symptome.OrigineCreation, OCSM_Utilisateur);
  EXPECT_NE(Messages(erreur).find("Valeur 8 inconnue pour le champ OrigineCreation"), std::string::npos);
}

TEST(NetTableTrv_SymptomeMedical, AnciensFormatsOrigineDuLibelle) {
  auto base = NouvelleBaseXiTrvEssai();
  IPtr<IResultat> erreur;
  TypeSymptomeMedical symptome{};
  auto trv = Mapping<TNetSymptomeMedicalVLMAvantTarvik>(base.get(), base->XiSymptomeMedical(), u"SYMPTOMEMEDICAL");
  // Case is ignored...
  std::string hexa = "04000000" "0700" + ChaineCourteEssai::Utf16("COUPURE", 33);
  ASSERT_EQ(hexa.size(), 2u * 86);
  auto stocke = ChaineCourteEssai::LireStocke<TypeNetSymptomeMedicalVLMAvantTarvik>(
      &TypeInfo_TypeNetSymptomeMedicalVLMAvantTarvik, hexa, false);
  trv->ConvertirDepuisNet(stocke, symptome, erreur, 0);
  EXPECT_EQ(symptome.Ident, 4u);
  EXPECT_EQ(symptome.Libelle, u"COUPURE");
  EXPECT_EQ(symptome.OrigineCreation, OCSM_Pre_Coupure);
  // ...but a trailing blank is not.
  hexa = "04000000" "0800" + ChaineCourteEssai::Utf16("Coupure ", 32);
  stocke = ChaineCourteEssai::LireStocke<TypeNetSymptomeMedicalVLMAvantTarvik>(
      &TypeInfo_TypeNetSymptomeMedicalVLMAvantTarvik, hexa, false);
  trv->ConvertirDepuisNet(stocke, symptome, erreur, 0);
  EXPECT_EQ(symptome.OrigineCreation, OCSM_Utilisateur);
  // Below 11: the single-byte label fills the 48-byte record.
  auto vlm = Mapping<TNetSymptomeMedicalVLMAvant11_0_0>(base.get(), base->XiSymptomeMedical(), u"SYMPTOMEMEDICAL");
  hexa = "05000000" "07" "466F756C757265" + std::string(2 * 36, '0');
  ASSERT_EQ(hexa.size(), 2u * 48);
  const auto ancien = ChaineCourteEssai::LireStocke<TypeNetSymptomeMedicalVLMAvant11_0_0>(
      &TypeInfo_TypeNetSymptomeMedicalVLMAvant11_0_0, hexa, false);
  vlm->ConvertirDepuisNet(ancien, symptome, erreur, 0);
  EXPECT_EQ(symptome.Libelle, u"Foulure");
  EXPECT_EQ(symptome.OrigineCreation, OCSM_Pre_Foulure);
}

TEST(NetTableTrv_SymptomeMedical, ChoixDuFormat) {
  EXPECT_EQ(SymptomeMedicalEssaiClasse(PMK_VIRAMEL, 9), TNetSymptomeMedicalVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(SymptomeMedicalEssaiClasse(PMK_VIRAMEL, 11), TNetSymptomeMedicalVLMAvantTarvik::StaticClass());
  EXPECT_EQ(SymptomeMedicalEssaiClasse(PMK_VIRAMEL, 19), TNetSymptomeMedicalVLMAvantTarvik::StaticClass());
  EXPECT_EQ(SymptomeMedicalEssaiClasse(PMK_VIRAMEL, 20), TNetSymptomeMedical::StaticClass());
  EXPECT_EQ(SymptomeMedicalEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(SymptomeMedicalEssaiClasse(PMK_QEL, 20), TNetSymptomeMedical::StaticClass());
  EXPECT_EQ(SymptomeMedicalEssaiClasse(PMK_TARVIK, 20), TNetSymptomeMedical::StaticClass());
}

TEST(NetTableTrv_SymptomeMedical, SymptomesPredefinis) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiSymptomeMedical* table = base->XiSymptomeMedical();
  TypeSymptomeMedical fievre{};
  fievre.Libelle = u"Fièvre";
  const uint32_t numeroFievre = CreerLigne(*table, fievre);
  TListeProxiesServicesInvocables services;
  auto* service = new TServiceSymptomeMedicalEssai(table);
  IInterface& proxy = static_cast<IServiceSymptomeMedical&>(*service);
  services.RecenserProxy(IServiceSymptomeMedical::IID, &proxy);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxSymptomeMedical> gestionnaire(
      new TGestionnaireArticlesInitiauxSymptomeMedical(base.get(), false));
  // A read-only run only looks.
  gestionnaire->InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FCreations, 0);
  gestionnaire->InitialiserArticlesPredefinis(false);
  // The existing fever gets its origin; the sprain is refused by the
  // service and left out; the five others are created.
  EXPECT_EQ(service->FCreations, 6);
  EXPECT_EQ(table->NbArticles(), 6u);
  EXPECT_EQ(NumeroDeCle(table->FIndexOrigineCreation, {OCSM_Pre_Fievre}), numeroFievre);
  EXPECT_EQ(NumeroDeCle(table->FIndexOrigineCreation, {OCSM_Pre_Foulure}), 0u);
  TypeSymptomeMedical membre;
  table->LireArticle(NumeroDeCle(table->FIndexOrigineCreation, {OCSM_Pre_MembreCasse}), membre);
  EXPECT_EQ(membre.Libelle, u"Membre cassé");
  // A second run only retries the missing one.
  gestionnaire->InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FCreations, 7);
  EXPECT_EQ(table->NbArticles(), 6u);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_SymptomeMedicalTest
