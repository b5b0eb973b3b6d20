#include "storage/timetable/NetTableTrv_Alternance.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AlternanceTest {

using namespace NetTableEssai;

namespace {

class TServiceAlternanceEssai : public TObjetInterfacable, public IServiceAlternance {
 public:
  explicit TServiceAlternanceEssai(TXiAlternance* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeAlternance&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void Creer(TypeOrigineCreationAlternance AOrigineCreation, const Chaine& ACode, uint32_t ANumerateur,
             TypeChoixFrequencePlace AChoixFrequence, const TypeDomaine& ADomaineAlternance,
             uint32_t& ANumeroCree) override {
    FAppels += std::to_string(AOrigineCreation) + " " + VersUtf8(ACode) + " " + std::to_string(ANumerateur) + " " +
               std::to_string(AChoixFrequence.Contient(TypeFrequencePlace::H)) +
               std::to_string(AChoixFrequence.Contient(TypeFrequencePlace::QZ1)) +
               std::to_string(AChoixFrequence.Contient(TypeFrequencePlace::QZ2)) + " " +
               std::to_string(ADomaineAlternance.Image() == DomaineComplet.Image()) +
               std::to_string(ADomaineAlternance.Image() == 0) + ";";
    if (AOrigineCreation == FRefus) throw Exception(u"refus");
    TypeAlternance alternance{};
    alternance.OrigineCreation = AOrigineCreation;
    alternance.Code = ACode;
    alternance.Numerateur = ANumerateur;
    alternance.ChoixFrequence = AChoixFrequence;
    alternance.DomaineAlternance = ADomaineAlternance;
    ANumeroCree = CreerLigne(*FTable, alternance);
  }
  void ModifierCode(uint32_t, const Chaine&) override {}
  void ModifierNumerateur(uint32_t, uint32_t) override {}
  void ModifierChoixFrequence(uint32_t, TypeChoixFrequencePlace) override {}
  void ModifierDomaineAlternance(uint32_t, const TypeDomaine&) override {}
  void SupprimerpourCalendrierhebdoInutilisees() override {}
  void Supprimer(uint32_t) override {}
  std::string FAppels;
  TypeOrigineCreationAlternance FRefus = OCA_Utilisateur;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceAlternanceEssai, IServiceAlternance>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAlternance* FTable;
};

TClass AlternanceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAlternance::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ALTERNANCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Alternance, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAlternance>(base.get(), base->XiAlternance(), u"ALTERNANCE");
  TypeAlternance alternance{};
  alternance.Ident = 4;
  alternance.OrigineCreation = OCA_Pre_Q1;
  alternance.Code = u"Q1";
  alternance.Numerateur = 18;
  alternance.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::QZ1};
  alternance.DomaineAlternance = DomaineComplet;
  const std::string hexa = "04000000" "04" "02000000" "5131" "12000000" "02" "FEFFFFFFFFFF1F00";
  EXPECT_EQ(Ecrire(*net, alternance), hexa);
  const auto lu = Lire<TypeAlternance>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCA_Pre_Q1);
  EXPECT_EQ(lu.Code, u"Q1");
  EXPECT_EQ(lu.Numerateur, 18u);
  EXPECT_TRUE(lu.ChoixFrequence == TypeChoixFrequencePlace{TypeFrequencePlace::QZ1});
  EXPECT_EQ(lu.DomaineAlternance.Image(), DomaineComplet.Image());
}

TEST(NetTableTrv_Alternance, OrigineInconnueSignalee) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAlternanceTrvAvant2000>(base.get(), base->XiAlternance(), u"ALTERNANCE");
  // The 26 packed bytes of the timetable product of version 17.
  const std::string hexa = "07000000" "0F" "0100" "480000000000" "24000000" "01" "FEFFFFFFFFFF1F00";
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetAlternanceTrvAvant2000>(
      &TypeInfo_TypeNetAlternanceTrvAvant2000, hexa, false);
  TypeAlternance alternance{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, alternance, erreur, 0);
  EXPECT_EQ(alternance.OrigineCreation, OCA_Utilisateur);
  EXPECT_EQ(alternance.Code, u"H");
  EXPECT_EQ(alternance.Numerateur, 36u);
  EXPECT_NE(Messages(erreur).find("Valeur 15 inconnue pour le champ OrigineCreation"), std::string::npos);
  TypeNetAlternanceTrvAvant2000 garde = stocke;
  garde.OrigineCreation = OCA_Pre_H;
  net->ConvertirDepuisNet(garde, alternance, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(alternance.OrigineCreation, OCA_Pre_H);
}

TEST(NetTableTrv_Alternance, OrigineQELDuCode) {
  struct Cas {
    const char16_t* code;
    uint32_t numerateur;
    TypeOrigineCreationAlternance origine;
  };
  const Cas cas[] = {{u"q1", 18, OCA_Pre_Q1},      {u"", 0, OCA_Vide},           {u"H", 36, OCA_Pre_H},
                     {u"t23", 0, OCA_PreSiTrim_T23}, {u"s2", 0, OCA_PreSiSem_S2}, {u"F12", 0, OCA_Expl_Hebdo},
                     {u"12", 1, OCA_Expl_Hebdo},   {u"12", 0, OCA_Utilisateur},  {u"f12", 0, OCA_Utilisateur},
                     {u"F53", 0, OCA_Utilisateur}, {u"F1", 1, OCA_Utilisateur},  {u" H", 0, OCA_Utilisateur}};
  for (const Cas& c : cas)
    EXPECT_EQ(TNetAlternanceQELAvant1600::OrigineDeCode(c.code, c.numerateur), c.origine) << VersUtf8(c.code);

  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAlternanceQELAvant1600>(base.get(), base->XiAlternance(), u"ALTERNANCE");
  const std::string hexa = "05000000" "0200" "710031000000" "12000000" "02" "FEFFFFFFFFFF1F00";
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetAlternanceQELAvant1600>(
      &TypeInfo_TypeNetAlternanceQELAvant1600, hexa, false);
  TypeAlternance alternance{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, alternance, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(alternance.Code, u"q1");
  EXPECT_EQ(alternance.OrigineCreation, OCA_Pre_Q1);
  EXPECT_EQ(alternance.Numerateur, 18u);
}

TEST(NetTableTrv_Alternance, ChoixDuFormat) {
  EXPECT_EQ(AlternanceEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetAlternanceQELAvant1600::StaticClass());
  EXPECT_EQ(AlternanceEssaiClasse(PMK_QEL, {17, 0, 0, 0}), TNetAlternanceTrvAvant2000::StaticClass());
  EXPECT_EQ(AlternanceEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetAlternance::StaticClass());
  EXPECT_EQ(AlternanceEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), nullptr);
  EXPECT_EQ(AlternanceEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetAlternanceTrvAvant2000::StaticClass());
  EXPECT_EQ(AlternanceEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetAlternance::StaticClass());
}

TEST(NetTableTrv_Alternance, AlternancesPredefinies) {
  struct Cas {
    uint32_t semaines;
    const char* appels;
  };
  const Cas cas[] = {{36, "1  0 100 01;2 H 36 100 10;3 Q 18 011 10;4 Q1 18 010 10;5 Q2 18 001 10;"},
                     {35, "1  0 100 01;2 H 35 100 10;3 Q 18 011 10;4 Q1 18 010 10;5 Q2 18 001 10;"}};
  for (const Cas& c : cas) {
    auto base = NouvelleBaseXiTrvEssai();
    base->ParametresAnnee()->SetNombreSemaines(c.semaines);
    TListeProxiesServicesInvocables services;
    base->SetServices(&services);
    auto* service = new TServiceAlternanceEssai(base->XiAlternance());
    IServiceAlternance& interfaceService = *service;
    services.RecenserProxy(IServiceAlternance::IID, &interfaceService);
    TGestionnaireArticlesInitiauxAlternance gestionnaire(base.get(), false);
    gestionnaire.InitialiserArticlesPredefinis(false);
    EXPECT_EQ(service->FAppels, c.appels) << c.semaines;
    for (TypeOrigineCreationAlternance origine : {OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
      const uint32_t numero = base->XiAlternance()->NumeroAlternancePredefinie(origine);
      EXPECT_NE(numero, 0u);
      EXPECT_EQ(numero, base->XiAlternance()->NumeroAlternanceDOrigine(origine));
    }
    base->SetServices(nullptr);
  }
}

TEST(NetTableTrv_Alternance, CopieServeurEtRefus) {
  auto base = NouvelleBaseXiTrvEssai();
  base->ParametresAnnee()->SetNombreSemaines(36);
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceAlternanceEssai(base->XiAlternance());
  IServiceAlternance& interfaceService = *service;
  services.RecenserProxy(IServiceAlternance::IID, &interfaceService);
  TypeAlternance h{};
  h.OrigineCreation = OCA_Pre_H;
  h.Code = u"H";
  const uint32_t numeroH = CreerLigne(*base->XiAlternance(), h);
  TGestionnaireArticlesInitiauxAlternance gestionnaire(base.get(), false);
  // From the main server: nothing made, the existing one recorded.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_EQ(base->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_H), numeroH);
  EXPECT_EQ(base->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), 0u);
  // A refused creation is recorded as 0 and the next ones are made.
  service->FRefus = OCA_Pre_Q;
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "1  0 100 01;3 Q 18 011 10;4 Q1 18 010 10;5 Q2 18 001 10;");
  EXPECT_EQ(base->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q), 0u);
  EXPECT_NE(base->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q2), 0u);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_AlternanceTest
