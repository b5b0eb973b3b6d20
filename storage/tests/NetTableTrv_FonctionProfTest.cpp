#include "storage/people/NetTableTrv_FonctionProf.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_FonctionProf.h"
#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_FonctionProfTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerFonctionsProf(TNetBase* ANetBase) { TInstanciateurFonctionProf::Instancier(ANetBase); }

class TServiceFonctionProfEssai : public TObjetInterfacable, public IServiceFonctionProf {
 public:
  explicit TServiceFonctionProfEssai(TXiFonctionProf* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeOrigineCreationFonctionProf AOrigine, const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    TypeFonctionProf fonction{};
    fonction.Ident = FProchainIdent++;
    fonction.OrigineCreation = AOrigine;
    fonction.Libelle = ALibelle;
    ANumeroCree = FTable->CreerArticle(fonction);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFonctionProfEssai, IServiceFonctionProf>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiFonctionProf* FTable;
  uint32_t FProchainIdent = 100;
};

struct CasClasseFonctionProf {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

struct CasOrigineFonctionProf {
  const char16_t* Libelle;
  TypeOrigineCreationFonctionProf Origine;
};

}  // namespace

TEST(NetTableTrv_FonctionProf, ClasseSelonProduitEtVersion) {
  const CasClasseFonctionProf cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetFonctionProf"},
      {PMK_QEL, {15}, "TNetFonctionProfQELAvant1600"},
      {PMK_QEL, {16}, "TNetFonctionProfTrvAvant2000"},
      {PMK_QEL, {20}, "TNetFonctionProf"},
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetFonctionProfTrvAvant2000"},
      {PMK_VIRAMEL, {21}, "TNetFonctionProf"},
  };
  for (const CasClasseFonctionProf& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerFonctionsProf);
    EXPECT_EQ(contexte.ClasseNetXi(u"FONCTIONPROF"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_FonctionProf, OrigineDuLibelleSansCasse) {
  const CasOrigineFonctionProf cas[] = {
      {u"ENSEIGNT", TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement},
      {u"enseignt", TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement},
      {u"ENSEIGNTS", TypeOrigineCreationFonctionProf::OCFP_Utilisateur},
      {u"ENSEIGN", TypeOrigineCreationFonctionProf::OCFP_Utilisateur},
      {u"Direction", TypeOrigineCreationFonctionProf::OCFP_Pre_Direction},
      {u"surveill.", TypeOrigineCreationFonctionProf::OCFP_Pre_Surveillant},
      {u"EDUCATION", TypeOrigineCreationFonctionProf::OCFP_Pre_Education},
      {u"DOCUMENT", TypeOrigineCreationFonctionProf::OCFP_Pre_Documentation},
      {u"assist etr", TypeOrigineCreationFonctionProf::OCFP_Pre_AssistEtr},
      {u"", TypeOrigineCreationFonctionProf::OCFP_Utilisateur},
  };
  for (const CasOrigineFonctionProf& c : cas)
    EXPECT_EQ(NetTableTrv_FonctionProf::OrigineDeLibelle(c.Libelle), c.Origine) << VersUtf8(c.Libelle);
}

TEST(NetTableTrv_FonctionProf, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerFonctionsProf);
  TypeFonctionProf fonction{};
  fonction.Ident = 1;
  fonction.OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Pre_Education;
  fonction.Libelle = u"ED";
  const std::string hex = contexte.Ecrire(u"FONCTIONPROF", &fonction);
  EXPECT_EQ(hex, "01000000" "04" "020000004544");
  TypeFonctionProf lu{};
  contexte.Lire(u"FONCTIONPROF", hex, &lu);
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationFonctionProf::OCFP_Pre_Education);
  EXPECT_EQ(lu.Libelle, u"ED");
  // An origin beyond the enumeration is reported.
  EXPECT_THROW(contexte.Lire(u"FONCTIONPROF", "01000000" "07" "00000000", &lu), Exception);
}

TEST(NetTableTrv_FonctionProf, AvantVingtChaineCourte) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({18}), DeclarerFonctionsProf);
  const std::string hex = "02000000" "02" + HexCourte("Chef", 25);
  ASSERT_EQ(hex.size(), 2u * 57);
  TypeFonctionProf lu{};
  contexte.Lire(u"FONCTIONPROF", hex, &lu);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationFonctionProf::OCFP_Pre_Direction);
  EXPECT_EQ(lu.Libelle, u"Chef");
  // A length above the capacity stops the reading.
  EXPECT_THROW(contexte.Lire(u"FONCTIONPROF", "02000000" "02" "1A00" + hex.substr(14), &lu), Exception);
}

TEST(NetTableTrv_FonctionProf, EmploiDuTempsAvantSeizeOrigineDuLibelle) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerFonctionsProf);
  TypeFonctionProf lu{};
  const std::string hex = "03000000" + HexCourte("enseignt", 25);
  ASSERT_EQ(hex.size(), 2u * 56);
  contexte.Lire(u"FONCTIONPROF", hex, &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Libelle, u"enseignt");
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement);
  contexte.Lire(u"FONCTIONPROF", "03000000" + HexCourte("ENSEIGNT 2", 25), &lu);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationFonctionProf::OCFP_Utilisateur);
}

TEST(NetTableTrv_FonctionProf, NouvelleBaseRecoitLesSixFonctions) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiFonctionProf* table = base->XiFonctionProf();
  // An existing built-in function is kept and registered.
  TypeFonctionProf existante{};
  existante.Ident = 7;
  existante.OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Pre_Direction;
  existante.Libelle = u"Chef";
  const uint32_t direction = table->CreerArticle(existante);
  TListeProxiesServicesInvocables services;
  IServiceFonctionProf& service = *new TServiceFonctionProfEssai(table);
  IInterface& proxy = service;
  services.RecenserProxy(IServiceFonctionProf::IID, &proxy);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxFonctionProf> gestionnaire(
      new TGestionnaireArticlesInitiauxFonctionProf(base.get(), false));
  gestionnaire->PreparerArticlesInitiaux(false);
  gestionnaire->CreerArticlesInitiaux(false);
  base->SetServices(nullptr);
  EXPECT_EQ(table->NbArticles(), 6u);
  EXPECT_TRUE(table->EstArticleProtege(direction));
  TypeFonctionProf cle{};
  cle.OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Pre_AssistEtr;
  const uint32_t assistant = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
  ASSERT_NE(assistant, 0u);
  EXPECT_TRUE(table->EstArticleProtege(assistant));
  TypeFonctionProf lu;
  table->LireArticle(assistant, lu);
  EXPECT_EQ(lu.Libelle, u"ASSIST ETR");
  table->LireArticle(direction, lu);
  EXPECT_EQ(lu.Libelle, u"Chef");
}

TEST(NetTableTrv_FonctionProf, CopieDuServeurNeCreeRien) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiFonctionProf* table = base->XiFonctionProf();
  TypeFonctionProf existante{};
  existante.Ident = 7;
  existante.OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement;
  existante.Libelle = u"ENSEIGNT";
  const uint32_t enseignement = table->CreerArticle(existante);
  std::unique_ptr<TGestionnaireArticlesInitiauxFonctionProf> gestionnaire(
      new TGestionnaireArticlesInitiauxFonctionProf(base.get(), false));
  // No service at all: nothing would be created anyway, and nothing raises.
  gestionnaire->PreparerArticlesInitiaux(true);
  gestionnaire->CreerArticlesInitiaux(true);
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_TRUE(table->EstArticleProtege(enseignement));
  gestionnaire->CreerArticlesInitiaux(false);
  EXPECT_EQ(table->NbArticles(), 1u);
}

}  // namespace NetTableTrv_FonctionProfTest
