#include "storage/structure/NetTableTrv_EtablissementBase.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_EtablissementBase.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_EtablissementBaseTest {

using namespace NetTableEssai;

namespace {

class TServiceEtablissementBaseEssai : public TObjetInterfacable, public IServiceEtablissementBase {
 public:
  TServiceEtablissementBaseEssai() : TObjetInterfacable(true) {}
  void Creer(TypeRangEtablissement ARang, const Chaine& ANom, const Chaine& ANumeroRNE, uint32_t& ANumeroCree) override {
    FAppels += std::to_string(ARang) + " " + VersUtf8(ANom) + " [" + VersUtf8(ANumeroRNE) + "];";
    ANumeroCree = 0;
    if (FRefuser) throw Exception(u"refus");
  }
  void ModifierRang(uint32_t, TypeRangEtablissement) override {}
  void ModifierSensible(uint32_t, bool) override {}
  void ModifierNumeroRNESconet(uint32_t, const Chaine&) override {}
  void ModifierDateFichiersSconet(uint32_t, TDateTime) override {}
  void ModifierAnneeScolaireSconet(uint32_t, int32_t) override {}
  void ModifierOrigineConstruction(uint32_t, TypeOrigineConstruction) override {}
  void ModifierCheminExportViraMel(uint32_t, const Chaine&) override {}
  void ModifierNumeroHebergement(uint32_t, const Chaine&) override {}
  void ModifierCheminExportSocleEnt(uint32_t, const Chaine&) override {}
  void ModifierEtablissement(uint32_t, uint32_t) override {}
  void ModifierEnteteParDefaut(uint32_t, uint32_t) override {}
  void Supprimer(uint32_t) override {}
  std::string FAppels;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEtablissementBaseEssai, IServiceEtablissementBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TClass EtablissementBaseEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurEtablissementBase::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ETABLISSEMENTBASE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_EtablissementBase, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t etablissement = CreerLigneAvec(*base->XiEtablissement(), &TypeEtablissement::Nom, Chaine(u"E"));
  ASSERT_NE(etablissement, 0u);
  const uint32_t entete = CreerLigneAvec(*base->XiEntete(), &TypeEnteteCP::Libelle, Chaine(u"H"));
  ASSERT_NE(entete, 0u);
  auto net = Mapping<TNetEtablissementBase>(base.get(), base->XiEtablissementBase(), u"ETABLISSEMENTBASE");
  TypeEtablissementBase article{};
  article.Ident = 1;
  article.Rang = Et_Secondaire;
  article.Sensible = true;
  article.DateFichiersSconet = 1.0;
  article.NumeroRNESconet = u"R";
  article.AnneeScolaireSconet = 2024;
  article.OrigineConstruction = OC_STSWEB;
  article.NumeroEtablissement = etablissement;
  article.NumeroEnteteParDefaut = entete;
  // Every fixed field at its packed width; Rang and OrigineConstruction on four bytes.
  const std::string hexa = "01000000" "01000000" "01" "000000000000F03F" "01000000" "52" "E8070000" "02000000"
                           "00000000" "00000000" + Hexa32(base->XiEtablissement()->GetIdentDeNumero(etablissement)) +
                           "00000000" + Hexa32(base->XiEntete()->GetIdentDeNumero(entete));
  EXPECT_EQ(Ecrire(*net, article), hexa);
  const auto lu = Lire<TypeEtablissementBase>(*net, hexa);
  EXPECT_EQ(lu.Rang, Et_Secondaire);
  EXPECT_TRUE(lu.Sensible);
  EXPECT_EQ(lu.DateFichiersSconet, 1.0);
  EXPECT_EQ(lu.AnneeScolaireSconet, 2024);
  EXPECT_EQ(lu.OrigineConstruction, OC_STSWEB);
  EXPECT_EQ(lu.NumeroEtablissement, etablissement);
  EXPECT_EQ(lu.NumeroEnteteParDefaut, entete);
}

TEST(NetTableTrv_EtablissementBase, AnciensFormatsEntetePrincipal) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetEtablissementBaseAvantQEL1602VLM2000>(base.get(), base->XiEtablissementBase(),
                                                               u"ETABLISSEMENTBASE");
  TypeNetEtablissementBaseAvantQEL1602VLM2000 stocke{};
  stocke.Ident = 2;
  stocke.Rang = 0x0100;
  stocke.OrigineConstruction = 9;
  TypeEtablissementBase article{};
  article.CheminExportationSocleEnt = u"x";
  IPtr<IResultat> erreur;
  // No main header: 0.
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.NumeroEnteteParDefaut, 0u);
  EXPECT_EQ(article.CheminExportationSocleEnt, u"");
  EXPECT_EQ(article.Rang, Et_Principal);
  EXPECT_EQ(article.OrigineConstruction, OC_NouvelleBase);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 9 inconnue pour le champ OrigineConstruction"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiEtablissement - IDENT = 0"), std::string::npos) << messages;
  base->XiEntete()->SetNumeroEntetePrincipal(7);
  auto net2 =
      Mapping<TNetEtablissementBaseAvantQEL2000>(base.get(), base->XiEtablissementBase(), u"ETABLISSEMENTBASE");
  TypeNetEtablissementBaseAvantQEL2000 stocke2{};
  stocke2.CheminExportationSocleEnt = u"ENT";
  net2->ConvertirDepuisNet(stocke2, article, erreur, 0);
  EXPECT_EQ(article.NumeroEnteteParDefaut, 7u);
  EXPECT_EQ(article.CheminExportationSocleEnt, u"ENT");
}

TEST(NetTableTrv_EtablissementBase, ChoixDuFormat) {
  EXPECT_EQ(EtablissementBaseEssaiClasse(PMK_QEL, {15, 0, 0, 0}), nullptr);
  EXPECT_EQ(EtablissementBaseEssaiClasse(PMK_QEL, {16, 0, 1, 0}),
            TNetEtablissementBaseAvantQEL1602VLM2000::StaticClass());
  EXPECT_EQ(EtablissementBaseEssaiClasse(PMK_QEL, {16, 0, 2, 0}), TNetEtablissementBaseAvantQEL2000::StaticClass());
  EXPECT_EQ(EtablissementBaseEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetEtablissementBase::StaticClass());
  EXPECT_EQ(EtablissementBaseEssaiClasse(PMK_VIRAMEL, {19, 5, 0, 0}),
            TNetEtablissementBaseAvantQEL1602VLM2000::StaticClass());
  EXPECT_EQ(EtablissementBaseEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetEtablissementBase::StaticClass());
}

TEST(NetTableTrv_EtablissementBase, EtablissementPrincipalDUneTableVide) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceEtablissementBaseEssai();
  IServiceEtablissementBase& interfaceService = *service;
  services.RecenserProxy(IServiceEtablissementBase::IID, &interfaceService);
  TGestionnaireArticlesInitiauxEtablissementBase gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesParDefaut(1);
  EXPECT_EQ(service->FAppels, "");
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(service->FAppels, "0 MORVANE KELSA [];");
  service->FRefuser = true;
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesParDefaut(0));
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_EtablissementBaseTest
