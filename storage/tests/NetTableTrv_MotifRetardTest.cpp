#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "storage/school-life/NetTableTrv_MotifRetard.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_MotifRetardTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

class TMotifRetardServiceEssai : public TObjetInterfacable, public IServiceMotifRetard {
 public:
  explicit TMotifRetardServiceEssai(TXiMotifRetard* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeMotifRetard& AMotif, uint32_t& ANumeroCree) override {
    if (AMotif.Libelle == FRefuse) throw Exception(u"refus");
    FCrees.push_back(AMotif);
    // Created as a user's reason: the manager gives the origin afterwards.
    TypeMotifRetard ligne = AMotif;
    ligne.OrigineCreation = OCMR_Utilisateur;
    ANumeroCree = CreerLigne(*FTable, ligne);
  }
  std::vector<TypeMotifRetard> FCrees;
  Chaine FRefuse;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TMotifRetardServiceEssai, IServiceMotifRetard>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiMotifRetard* FTable;
};

TClass MotifRetardEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurMotifRetard::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"MOTIFRETARD");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_MotifRetard, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetMotifRetard>(base.get(), base->XiMotifRetard(), u"MOTIFRETARD");
  TypeMotifRetard motif{};
  motif.Ident = 3;
  motif.OrigineCreation = OCMR_Expl_SansExcuses;
  motif.Code = u"SE";
  motif.Libelle = u"SANS";
  motif.Couleur = 0x0000FF;
  motif.Dispense = true;
  const std::string hexa =
      "03000000"
      "0D" +
      ChaineFormatee(u"SE") + ChaineFormatee(u"SANS") +
      "FF000000"
      "00000000"
      "00000000"
      "01";
  EXPECT_EQ(Ecrire(*net, motif), hexa);
  const auto lu = Lire<TypeMotifRetard>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCMR_Expl_SansExcuses);
  EXPECT_EQ(lu.Code, u"SE");
  EXPECT_EQ(lu.Couleur, 0xFF);
  EXPECT_TRUE(lu.Dispense);
}

TEST(NetTableTrv_MotifRetard, FormesAnciennes) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeNetMotifRetardVLMAvantTarvik recent{};
  recent.Ident = 8;
  recent.Libelle = u"Sans excuses";
  recent.Dispense = true;
  auto netRecent = Mapping<TNetMotifRetardVLMAvantTarvik>(base.get(), base->XiMotifRetard(), u"M");
  TypeMotifRetard motif{};
  IPtr<IResultat> erreur;
  netRecent->ConvertirDepuisNet(recent, motif, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(motif.OrigineCreation, OCMR_Expl_SansExcuses);
  EXPECT_TRUE(motif.Dispense);
  // Version 11 kept no exemption flag.
  TypeNetMotifRetardVLMAvant12_0_0 ancien{};
  ancien.Ident = 9;
  ancien.Libelle = u"REUNION DELEGUE";
  ancien.IdentLettreType = 55;
  auto netAncien = Mapping<TNetMotifRetardVLMAvant12_0_0>(base.get(), base->XiMotifRetard(), u"M");
  motif.Dispense = true;
  netAncien->ConvertirDepuisNet(ancien, motif, erreur, 0);
  EXPECT_FALSE(motif.Dispense);
  EXPECT_EQ(motif.OrigineCreation, OCMR_Expl_ReunionDelegues);
  EXPECT_EQ(motif.NumeroLettreType, 0u);
  EXPECT_NE(Messages(erreur).find("IDENT = 55"), std::string::npos) << Messages(erreur);
  // Below 11, raw: code "RC", label "rdv cop" in code page 1252.
  const std::string hexa =
      "0A000000"
      "025243"
      "07"
      "72647620636F70" +
      std::string(2 * 21, '0') +
      "80800000"
      "00000000"
      "00000000";
  ASSERT_EQ(hexa.size(), 2u * 48);
  auto netBrut = Mapping<TNetMotifRetardVLMAvant11_0_0>(base.get(), base->XiMotifRetard(), u"M");
  netBrut->ConvertirDepuisNet(ChaineCourteEssai::DepuisHexa<TypeNetMotifRetardVLMAvant11_0_0>(hexa), motif, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(motif.Ident, 10u);
  EXPECT_EQ(motif.Code, u"RC");
  EXPECT_EQ(motif.Libelle, u"rdv cop");
  EXPECT_EQ(motif.OrigineCreation, OCMR_Expl_RDVCOP);
  EXPECT_EQ(motif.Couleur, 0x8080);
  EXPECT_FALSE(motif.Dispense);
}

TEST(NetTableTrv_MotifRetard, ArticlesParDefaut) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TMotifRetardServiceEssai(base->XiMotifRetard());
  services.RecenserProxy(IServiceMotifRetard::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxMotifRetard gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesParDefaut(2);
  EXPECT_TRUE(service->FCrees.empty());
  TypeMotifRetard divers{};
  divers.Libelle = u"DIVERS";
  divers.Couleur = 5;
  const uint32_t numeroDivers = CreerLigne(*base->XiMotifRetard(), divers);
  service->FRefuse = u"RDV COP";
  gestionnaire.InitialiserArticlesParDefaut(0);
  ASSERT_EQ(service->FCrees.size(), 11u);
  TypeMotifRetard relu;
  base->XiMotifRetard()->LireArticle(numeroDivers, relu);
  EXPECT_EQ(relu.OrigineCreation, OCMR_Expl_Divers);
  EXPECT_EQ(relu.Couleur, 5);
  EXPECT_EQ(service->FCrees[0].Libelle, u"CONVOCATION ADMINISTRATIVE");
  EXPECT_EQ(service->FCrees[0].Code, u"CA");
  EXPECT_EQ(service->FCrees[0].Couleur, 0xFFFF00);
  // The rows created take their origin once created.
  const uint32_t numero = base->XiMotifRetard()->FIndexLibelle->NumeroPremierEgal(service->FCrees.back(), 1);
  ASSERT_NE(numero, 0u);
  base->XiMotifRetard()->LireArticle(numero, relu);
  EXPECT_EQ(relu.Libelle, u"SANS EXCUSES");
  EXPECT_EQ(relu.OrigineCreation, OCMR_Expl_SansExcuses);
  EXPECT_EQ(relu.Couleur, 0xFFFF00);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_MotifRetard, ChoixDuFormat) {
  EXPECT_EQ(MotifRetardEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetMotifRetardVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(MotifRetardEssaiClasse(PMK_VIRAMEL, {11, 5}), TNetMotifRetardVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(MotifRetardEssaiClasse(PMK_VIRAMEL, {15, 0, 0, 0}), TNetMotifRetardVLMAvantTarvik::StaticClass());
  EXPECT_EQ(MotifRetardEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetMotifRetard::StaticClass());
  EXPECT_EQ(MotifRetardEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(MotifRetardEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetMotifRetard::StaticClass());
}

}  // namespace NetTableTrv_MotifRetardTest
