#include "storage/structure/NetTableTrv_MetaMatiere.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"

namespace NetTableTrv_MetaMatiereTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerMetaMatieres(TNetBase* ANetBase) { TInstanciateurMetaMatiere::Instancier(ANetBase); }

struct CasClasseMetaMatiere {
  TypeProduitMorvaneKelsa Produit;
  TypeVersion Version;
  bool Tessarin;
  const char* MetaMatiere;
};

// Creates meta-subjects in the table as the domain service would.
class TServiceMetaMatiereEssai : public TObjetInterfacable, public IServiceMetaMatiere {
 public:
  explicit TServiceMetaMatiereEssai(TXiMetaMatiere* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) override {
    ANumeroCree = FTable->Creer(AMetaMatiere);
  }
  void Creer(const Chaine& ALibelle, const Chaine& ALibelleLong, uint32_t ANumeroPilierDeCompetence,
             uint32_t& ANumeroCree) override {
    if (ALibelle == FRefus) throw Exception(u"refus");
    TypeMetaMatiere metaMatiere;
    FTable->InitialiserArticle(metaMatiere);
    metaMatiere.Libelle = ALibelle;
    metaMatiere.LibelleLong = ALibelleLong;
    metaMatiere.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    ANumeroCree = FTable->Creer(metaMatiere);
  }
  void Modifier(uint32_t, TypeMetaMatiere&, bool) override {}
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void ModifierCouleur(uint32_t, int32_t) override {}
  void ModifierPilierDeCompetence(uint32_t, uint32_t) override {}
  void Supprimer(uint32_t) override {}
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMetaMatiereEssai, IServiceMetaMatiere>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiMetaMatiere* FTable;
};

uint32_t MetaMatiereEssaiCreer(TXiMetaMatiere* ATable, const Chaine& ALibelle) {
  TypeMetaMatiere metaMatiere;
  ATable->InitialiserArticle(metaMatiere);
  metaMatiere.Libelle = ALibelle;
  return ATable->Creer(metaMatiere);
}

}  // namespace

TEST(NetTableTrv_MetaMatiere, ClasseSelonProduitEtVersion) {
  const CasClasseMetaMatiere cas[] = {
      {PMK_VIRAMEL, CreerVersion({10, 5}), true, "TNetMetaMatiereTessarinVLMAvant11_0_0"},
      {PMK_VIRAMEL, CreerVersion({10, 5}), false, "TNetMetaMatiereVLMAvant11_0_0"},
      {PMK_VIRAMEL, CreerVersion({11, 5}), true, "TNetMetaMatiereVLMAvant12_0_0"},
      {PMK_VIRAMEL, CreerVersion({12}), false, "TNetMetaMatiereVlmAvant2000"},
      {PMK_VIRAMEL, CreerVersion({19, 9}), false, "TNetMetaMatiereVlmAvant2000"},
      {PMK_VIRAMEL, CreerVersion({20}), false, "TNetMetaMatiere"},
      {PMK_QEL, CreerVersion({15, 9}), false, "nil"},
      {PMK_QEL, CreerVersion({16, 0, 0, 0}), false, "TNetMetaMatiereQELAvant20_0_0"},
      {PMK_QEL, CreerVersion({20, 0, 0, 0}), false, "TNetMetaMatiere"},
      {PMK_TARVIK, CreerVersion({19}), false, "nil"},
      {PMK_TARVIK, CreerVersion({20, 0, 0, 0}), false, "TNetMetaMatiere"},
  };
  for (const CasClasseMetaMatiere& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, c.Version, DeclarerMetaMatieres, c.Tessarin);
    EXPECT_EQ(contexte.ClasseNetXi(u"METAMATIERE"), c.MetaMatiere)
        << static_cast<int>(c.Produit) << " " << VersUtf8(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(c.Version, u".", 0));
  }
}

TEST(NetTableTrv_MetaMatiere, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerMetaMatieres);
  TypeMetaMatiere metaMatiere;
  contexte.BaseXi->XiMetaMatiere()->InitialiserArticle(metaMatiere);
  metaMatiere.Ident = 7;
  metaMatiere.OrigineCreation = OCMM_Pre_EPS;
  metaMatiere.Libelle = u"EPS";
  metaMatiere.LibelleLong = u"é";
  metaMatiere.CouleurMeta = 0x0000FF;
  const std::string hex = contexte.Ecrire(u"METAMATIERE", &metaMatiere);
  TypeMetaMatiere relu;
  contexte.BaseXi->XiMetaMatiere()->InitialiserArticle(relu);
  relu.Ordre = 12;
  contexte.Lire(u"METAMATIERE", hex, &relu);
  EXPECT_EQ(relu.Ident, 7u);
  EXPECT_EQ(relu.OrigineCreation, OCMM_Pre_EPS);
  EXPECT_EQ(relu.LibelleLong, u"é");
  EXPECT_EQ(relu.CouleurMeta, 0xFF);
  // Not stored: the article keeps its own.
  EXPECT_EQ(relu.Ordre, 12u);
}

TEST(NetTableTrv_MetaMatiere, OrigineInconnueSignaleeEtLueCommeUtilisateur) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerMetaMatieres);
  auto* net = dynamic_cast<TNetMetaMatiere*>(contexte.NetXi(u"METAMATIERE"));
  ASSERT_NE(net, nullptr);
  TypeNetMetaMatiere stocke{};
  stocke.Ident = 9;
  stocke.OrigineCreation = static_cast<TypeOrigineCreationMetaMatiere>(40);
  stocke.Libelle = u"A";
  TypeMetaMatiere lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_NE(MessagesErreur(erreur).find("Origine de création inconnue 40"), std::string::npos) << MessagesErreur(erreur);
  EXPECT_EQ(lu.OrigineCreation, OCMM_Utilisateur);
  EXPECT_EQ(lu.Libelle, u"A");
}

TEST(NetTableTrv_MetaMatiere, PilierInconnuEstUneErreurDeConversion) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerMetaMatieres);
  TypeMetaMatiere lu{};
  EXPECT_THROW(contexte.Lire(u"METAMATIERE", "03000000" "00" "00000000" "00000000" "00000000" "63000000", &lu),
               Exception);
}

TEST(NetTableTrv_MetaMatiere, OrigineDesFormatsSansOrigine) {
  using NetTableTrv_MetaMatiere::OrigineDeLibelle;
  EXPECT_EQ(OrigineDeLibelle(u"lv1", true), OCMM_Pre_LV1);
  EXPECT_EQ(OrigineDeLibelle(u"lv1", false), OCMM_Utilisateur);
  EXPECT_EQ(OrigineDeLibelle(u"Prévention santé environnement", true), OCMM_Utilisateur);
  EXPECT_EQ(OrigineDeLibelle(u"prevention sante environnement", true), OCMM_Pre_VieSocialeEtPprofessionnelle);
  EXPECT_EQ(OrigineDeLibelle(u"HISTOIRE DES ARTS", true), OCMM_Utilisateur);
}

TEST(NetTableTrv_MetaMatiere, VersionOnzeCinqLueParChampsAvecOrigineDuLibelle) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 5}), DeclarerMetaMatieres);
  const std::string supprimable = HexCardinal(4) + HexCourte("lv1", 30) + HexCourte("Langue", 50) + "01" + "00FF0000";
  TypeMetaMatiere lu{};
  contexte.Lire(u"METAMATIERE", supprimable, &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Libelle, u"lv1");
  EXPECT_EQ(lu.LibelleLong, u"Langue");
  EXPECT_EQ(lu.OrigineCreation, OCMM_Pre_LV1);
  EXPECT_EQ(lu.CouleurMeta, 0xFF00);
  const std::string utilisateur = HexCardinal(4) + HexCourte("lv1", 30) + HexCourte("Langue", 50) + "00" + "00FF0000";
  contexte.Lire(u"METAMATIERE", utilisateur, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCMM_Utilisateur);
}

TEST(NetTableTrv_MetaMatiere, CarnetDeNotesAvantOnzeGardeOrdreEtAffichage) {
  const std::string brut = HexCardinal(5) + HexCourteAnsi("EPS", 30) + HexCourteAnsi("Sport", 50) + "01" + "00" +
                           "0000FF00" + HexCardinal(3) + "00" + "000000";
  ASSERT_EQ(brut.size(), 200u);
  TContexteMatieresEssai tessarin(PMK_VIRAMEL, CreerVersion({10}), DeclarerMetaMatieres, true);
  TypeMetaMatiere lu;
  tessarin.BaseXi->XiMetaMatiere()->InitialiserArticle(lu);
  tessarin.Lire(u"METAMATIERE", brut, &lu);
  EXPECT_EQ(lu.Libelle, u"EPS");
  EXPECT_EQ(lu.LibelleLong, u"Sport");
  EXPECT_EQ(lu.OrigineCreation, OCMM_Pre_EPS);
  EXPECT_EQ(lu.CouleurMeta, 0xFF0000);
  EXPECT_EQ(lu.Ordre, 3u);
  EXPECT_FALSE(lu.EstAffichee);

  // The other bases of that version read 92 bytes and leave both alone.
  TContexteMatieresEssai autre(PMK_VIRAMEL, CreerVersion({10}), DeclarerMetaMatieres);
  TypeMetaMatiere defaut;
  autre.BaseXi->XiMetaMatiere()->InitialiserArticle(defaut);
  TypeMetaMatiere lu2 = defaut;
  autre.Lire(u"METAMATIERE", brut.substr(0, 184), &lu2);
  EXPECT_EQ(lu2.Libelle, u"EPS");
  EXPECT_EQ(lu2.Ordre, defaut.Ordre);
  EXPECT_EQ(lu2.EstAffichee, defaut.EstAffichee);
}

TEST(NetTableTrv_MetaMatiere, VersionDouzeADixNeufPorteOrigineEtPilier) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({15}), DeclarerMetaMatieres);
  TXiPilierDeCompetence* piliers = contexte.BaseXi->XiPilierDeCompetence();
  TypePilierDeCompetence pilier;
  piliers->InitialiserArticle(pilier);
  pilier.Ident = 33;
  pilier.Code = u"MATH";
  const uint32_t numeroPilier = piliers->CreerArticle(pilier);
  const std::string stocke =
      HexCardinal(8) + "04" + HexCourte("SVT", 30) + HexCourte("Sciences", 50) + "FFFFFF00" + HexCardinal(33);
  TypeMetaMatiere lu{};
  contexte.Lire(u"METAMATIERE", stocke, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCMM_Pre_SVT);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, numeroPilier);
  EXPECT_EQ(lu.Ident, 8u);
  EXPECT_EQ(lu.Libelle, u"SVT");
  EXPECT_EQ(lu.LibelleLong, u"Sciences");
  EXPECT_EQ(lu.CouleurMeta, 0xFFFFFF);
}

TEST(NetTableTrv_MetaMatiere, EmploiDuTempsAvantVingtPorteOrigineSansPilier) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({16, 0, 0, 0}), DeclarerMetaMatieres);
  const std::string stocke = HexCardinal(7) + "04" + HexCourte("SVT", 30) + HexCourte("Sciences", 50) + "00FF0000";
  ASSERT_EQ(stocke.size(), 2u * 173);
  TypeMetaMatiere lu{};
  lu.NumeroPilierDeCompetence = 5;
  contexte.Lire(u"METAMATIERE", stocke, &lu);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.OrigineCreation, OCMM_Pre_SVT);
  EXPECT_EQ(lu.Libelle, u"SVT");
  EXPECT_EQ(lu.LibelleLong, u"Sciences");
  EXPECT_EQ(lu.CouleurMeta, 0xFF00);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, 0u);
}

TEST(NetTableTrv_MetaMatiere, LibelleTropLongArreteLaLecture) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 5}), DeclarerMetaMatieres);
  std::string stocke = HexCardinal(4) + HexCourte("lv1", 30) + HexCourte("Langue", 50) + "01" + "00FF0000";
  stocke.replace(8, 4, "1F00");  // 31 characters announced in a capacity of 30
  TypeMetaMatiere lu{};
  EXPECT_THROW(contexte.Lire(u"METAMATIERE", stocke, &lu), Exception);
}

TEST(NetTableTrv_MetaMatiere, GestionnaireEnLectureSeuleAdopteSansCreer) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiMetaMatiere* table = base->XiMetaMatiere();
  const uint32_t eps = MetaMatiereEssaiCreer(table, u"EPS");
  std::unique_ptr<TGestionnaireArticlesInitiauxMetaMatiere> gestionnaire(
      new TGestionnaireArticlesInitiauxMetaMatiere(base.get(), false));
  gestionnaire->InitialiserArticlesPredefinis(true);
  EXPECT_EQ(table->NumeroMetaMatiereDOrigine(OCMM_Pre_EPS), eps);
  EXPECT_EQ(table->NbArticles(), 1u);
}

TEST(NetTableTrv_MetaMatiere, GestionnaireCreeLesMetaMatieresManquantes) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiMetaMatiere* table = base->XiMetaMatiere();
  TXiPilierDeCompetence* piliers = base->XiPilierDeCompetence();
  TypePilierDeCompetence pilier;
  piliers->InitialiserArticle(pilier);
  pilier.Ident = 40;
  pilier.Code = u"LVE-A2";
  const uint32_t lve = piliers->CreerArticle(pilier);
  const uint32_t francais = MetaMatiereEssaiCreer(table, u"FRANCAIS");
  TListeProxiesServicesInvocables services;
  auto* service = new TServiceMetaMatiereEssai(table);
  service->FRefus = u"GREC";
  // Through references: no null check on the way to the virtual base.
  IServiceMetaMatiere& interfaceService = *service;
  IInterface& proxy = interfaceService;
  services.RecenserProxy(IServiceMetaMatiere::IID, &proxy);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxMetaMatiere> gestionnaire(
      new TGestionnaireArticlesInitiauxMetaMatiere(base.get(), false));
  gestionnaire->InitialiserArticlesPredefinis(false);
  base->SetServices(nullptr);
  // One refused: the walk goes on with the others.
  EXPECT_EQ(table->NbArticles(), 28u);
  EXPECT_EQ(table->NumeroMetaMatiereDOrigine(OCMM_Pre_Francais), francais);
  EXPECT_EQ(table->NumeroMetaMatiereDOrigine(OCMM_Pre_Grec), 0u);
  const uint32_t lv1 = table->NumeroMetaMatiereDOrigine(OCMM_Pre_LV1);
  ASSERT_NE(lv1, 0u);
  TypeMetaMatiere lu;
  table->LireArticle(lv1, lu);
  EXPECT_EQ(lu.LibelleLong, u"PREMIERE LANGUE VIVANTE");
  EXPECT_EQ(lu.NumeroPilierDeCompetence, lve);
  table->LireArticle(table->NumeroMetaMatiereDOrigine(OCMM_Pre_B2I), lu);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, 0u);
}

TEST(NetTableTrv_MetaMatiere, ServiceAbsentSignale) {
  IPtr<IServiceMetaMatiere> service;
  EXPECT_THROW(ServiceTrv_MetaMatiere::ServiceMetaMatiere(nullptr, service), Exception);
  TListeProxiesServicesInvocables services;
  EXPECT_THROW(ServiceTrv_MetaMatiere::ServiceMetaMatiere(&services, service), Exception);
}

}  // namespace NetTableTrv_MetaMatiereTest
