#include "storage/structure/NetTableTrv_Niveau.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_NiveauTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerNiveaux(TNetBase* ANetBase) { TInstanciateurNiveau::Instancier(ANetBase); }

class TServiceNiveauEssai : public TObjetInterfacable, public IServiceNiveau {
 public:
  explicit TServiceNiveauEssai(TXiNiveau* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    TypeNiveau niveau;
    FTable->InitialiserArticle(niveau);
    niveau.Libelle = ALibelle;
    niveau.Ident = FProchainIdent++;
    ANumeroCree = FTable->CreerArticle(niveau);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceNiveauEssai, IServiceNiveau>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiNiveau* FTable;
  uint32_t FProchainIdent = 100;
};

void RecenserServiceNiveau(TListeProxiesServicesInvocables& AServices, TXiNiveau* ATable) {
  IServiceNiveau& service = *new TServiceNiveauEssai(ATable);
  IInterface& proxy = service;
  AServices.RecenserProxy(IServiceNiveau::IID, &proxy);
}

uint32_t CreerNiveauEssai(TXiNiveau* ATable, const Chaine& ALibelle) {
  TypeNiveau niveau;
  ATable->InitialiserArticle(niveau);
  niveau.Libelle = ALibelle;
  niveau.Ident = 50;
  return ATable->CreerArticle(niveau);
}

std::string HexOctetsNiveau(size_t ANombre) { return std::string(2 * ANombre, '0'); }

struct CasClasseNiveau {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

struct CasOrigineNiveau {
  const char16_t* Libelle;
  TypeOrigineCreationNiveau Origine;
};

}  // namespace

TEST(NetTableTrv_Niveau, ClasseSelonProduitEtVersion) {
  const CasClasseNiveau cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetNiveauTarvikAvant21_0_0"},
      {PMK_TARVIK, {21, 0, 0, 0}, "TNetNiveau"},
      {PMK_QEL, {15}, "TNetNiveauQELAvant1600"},
      {PMK_QEL, {16}, "TNetNiveauTarvikAvant21_0_0"},
      {PMK_QEL, {20}, "TNetNiveauTarvikAvant21_0_0"},
      {PMK_QEL, {21}, "TNetNiveau"},
      {PMK_VIRAMEL, {10}, "TNetNiveauVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11, 5}, "TNetNiveauVLMAvant12_0_0"},
      {PMK_VIRAMEL, {12}, "TNetNiveauTarvikAvant21_0_0"},
      {PMK_VIRAMEL, {21}, "TNetNiveau"},
  };
  for (const CasClasseNiveau& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerNiveaux);
    EXPECT_EQ(contexte.ClasseNetXi(u"NIVEAU"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_Niveau, OrigineDuLibelleSansCasse) {
  const CasOrigineNiveau cas[] = {
      {u"6EME", TypeOrigineCreationNiveau::OCN_Pre_6EME},
      {u"5eme", TypeOrigineCreationNiveau::OCN_Pre_5EME},
      {u"4Eme", TypeOrigineCreationNiveau::OCN_Pre_4EME},
      {u"3EME", TypeOrigineCreationNiveau::OCN_Pre_3EME},
      {u"2nd", TypeOrigineCreationNiveau::OCN_Pre_2ND},
      {u"2nde", TypeOrigineCreationNiveau::OCN_Utilisateur},
      {u"1ERE", TypeOrigineCreationNiveau::OCN_Pre_1ERE},
      {u"terminale", TypeOrigineCreationNiveau::OCN_Pre_TERMINALE},
      {u"CAP", TypeOrigineCreationNiveau::OCN_Utilisateur},
      {u"", TypeOrigineCreationNiveau::OCN_Utilisateur},
  };
  for (const CasOrigineNiveau& c : cas)
    EXPECT_EQ(NetTableTrv_Niveau::OrigineDeLibelle(c.Libelle), c.Origine) << VersUtf8(c.Libelle);
}

TEST(NetTableTrv_Niveau, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerNiveaux);
  TypeNiveau niveau{};
  niveau.Ident = 1;
  niveau.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_2ND;
  niveau.Libelle = u"2NDE";
  niveau.PublierTexteInformatif = true;
  niveau.OptionsDemandeFamille.Inclure(ODF_AvecOptions);
  niveau.OptionsDemandeFamille.Inclure(ODF_AvecAvisConseil);
  niveau.OptionsDecisionOrientation.Inclure(ODO_AvecSpecialite);
  niveau.NombreMaxDemandeFamille = 3;
  const std::string hex = contexte.Ecrire(u"NIVEAU", &niveau);
  EXPECT_EQ(hex, "01000000" "05" "04000000324E4445" "00000000" "01" "12" "01" "03000000");
  TypeNiveau lu{};
  contexte.Lire(u"NIVEAU", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationNiveau::OCN_Pre_2ND);
  EXPECT_EQ(lu.Libelle, u"2NDE");
  EXPECT_TRUE(lu.PublierTexteInformatif);
  EXPECT_TRUE(lu.OptionsDemandeFamille == niveau.OptionsDemandeFamille);
  EXPECT_TRUE(lu.OptionsDecisionOrientation == niveau.OptionsDecisionOrientation);
  EXPECT_EQ(lu.NombreMaxDemandeFamille, 3);
  // An origin beyond the enumeration is reported.
  EXPECT_THROW(contexte.Lire(u"NIVEAU", "01000000" "08" "00000000" "00000000" "00" "00" "00" "00000000", &lu),
               Exception);
}

TEST(NetTableTrv_Niveau, SuppressionLaisseLArticle) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerNiveaux);
  auto* netXi = dynamic_cast<TNetNiveau*>(contexte.NetXi(u"NIVEAU"));
  ASSERT_NE(netXi, nullptr);
  TypeNetNiveau stocke{};
  stocke.Ident = 9;
  stocke.Libelle = u"CAP";
  TypeNiveau niveau{};
  niveau.Libelle = u"avant";
  IPtr<IResultat> erreur;
  netXi->ConvertirDepuisNet(stocke, niveau, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(niveau.Ident, 0u);
  EXPECT_EQ(niveau.Libelle, u"avant");
  netXi->ConvertirVersNet(niveau, stocke, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(stocke.Ident, 9u);
  netXi->ConvertirDepuisNet(stocke, niveau, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_EQ(niveau.Libelle, u"CAP");
}

TEST(NetTableTrv_Niveau, AvantVingtEtUnOrigineOctetBas) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({18}), DeclarerNiveaux);
  TypeNiveau lu{};
  lu.NombreMaxDemandeFamille = 4;
  contexte.Lire(u"NIVEAU", "02000000" "0400000036454D45" "04000000" "0100000054" "01", &lu);
  EXPECT_EQ(lu.Libelle, u"6EME");
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationNiveau::OCN_Pre_3EME);
  EXPECT_EQ(lu.TexteInformatif, u"T");
  EXPECT_TRUE(lu.PublierTexteInformatif);
  EXPECT_EQ(lu.NombreMaxDemandeFamille, 4);
  // 256: only the low byte counts.
  contexte.Lire(u"NIVEAU", "02000000" "0400000036454D45" "00010000" "00000000" "00", &lu);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationNiveau::OCN_Utilisateur);
}

TEST(NetTableTrv_Niveau, EmploiDuTempsAvantSeizeOrigineDuLibelle) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerNiveaux);
  TypeNiveau lu{};
  lu.TexteInformatif = u"ancien";
  lu.PublierTexteInformatif = true;
  contexte.Lire(u"NIVEAU", "03000000" + HexCourte("terminale", 10), &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Libelle, u"terminale");
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationNiveau::OCN_Pre_TERMINALE);
  EXPECT_EQ(lu.TexteInformatif, u"");
  EXPECT_FALSE(lu.PublierTexteInformatif);
}

TEST(NetTableTrv_Niveau, NotesAvantDouzeChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11}), DeclarerNiveaux);
  TypeNiveau lu{};
  contexte.Lire(u"NIVEAU", "04000000" + HexCourte("2nd", 10) + "01" + HexCourte("Bienvenue", 255) + "01", &lu);
  EXPECT_EQ(lu.Libelle, u"2nd");
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationNiveau::OCN_Pre_2ND);
  EXPECT_EQ(lu.TexteInformatif, u"Bienvenue");
  EXPECT_TRUE(lu.PublierTexteInformatif);
}

TEST(NetTableTrv_Niveau, NotesAvantOnzeChainesAnsi) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerNiveaux);
  TypeNiveau lu{};
  // Label at 4, Modifiable at 15, text at 16, flag at 272, three padding bytes.
  const std::string hex =
      "05000000" + HexCourteAnsi("2nde", 10) + "01" + HexCourteAnsi("Ann\xE9" "e", 255) + "00" + HexOctetsNiveau(3);
  ASSERT_EQ(hex.size(), 2 * sizeof(TypeNetNiveauVLMAvant11_0_0));
  contexte.Lire(u"NIVEAU", hex, &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Libelle, u"2nde");
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationNiveau::OCN_Utilisateur);
  EXPECT_EQ(lu.TexteInformatif, u"Année");
  EXPECT_FALSE(lu.PublierTexteInformatif);
}

TEST(NetTableTrv_Niveau, NouvelleBaseRecoitLesSeptNiveaux) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiNiveau* table = base->XiNiveau();
  // A level of a built-in label without origin is adopted.
  const uint32_t sixieme = CreerNiveauEssai(table, u"6EME");
  TListeProxiesServicesInvocables services;
  RecenserServiceNiveau(services, table);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxNiveau> gestionnaire(
      new TGestionnaireArticlesInitiauxNiveau(base.get(), false));
  gestionnaire->PreparerArticlesInitiaux(false);
  gestionnaire->CreerArticlesInitiaux(false);
  base->SetServices(nullptr);
  EXPECT_EQ(table->NbArticles(), 7u);
  EXPECT_EQ(table->NumeroNiveauDeOrigine(TypeOrigineCreationNiveau::OCN_Pre_6EME), sixieme);
  const uint32_t seconde = table->NumeroNiveauDeOrigine(TypeOrigineCreationNiveau::OCN_Pre_2ND);
  ASSERT_NE(seconde, 0u);
  TypeNiveau lu;
  table->LireArticle(seconde, lu);
  EXPECT_EQ(lu.Libelle, u"2NDE");
  EXPECT_EQ(table->RangNiveauPredefini(seconde), 5);
  EXPECT_EQ(table->RangNiveauPredefini(sixieme), 1);
}

TEST(NetTableTrv_Niveau, CopieDuServeurNeCreeNiAdopte) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiNiveau* table = base->XiNiveau();
  const uint32_t sixieme = CreerNiveauEssai(table, u"6EME");
  TListeProxiesServicesInvocables services;
  RecenserServiceNiveau(services, table);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxNiveau> gestionnaire(
      new TGestionnaireArticlesInitiauxNiveau(base.get(), false));
  gestionnaire->CreerArticlesInitiaux(true);
  base->SetServices(nullptr);
  EXPECT_EQ(table->NbArticles(), 1u);
  TypeNiveau lu;
  table->LireArticle(sixieme, lu);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationNiveau::OCN_Utilisateur);
  EXPECT_EQ(table->RangNiveauPredefini(sixieme), 0);
}

}  // namespace NetTableTrv_NiveauTest
