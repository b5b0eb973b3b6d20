#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_ModeleOrientation.h"
#include "storage/forecast/NetTableTrv_ModeleOrientation.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ModeleOrientationTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_ModeleOrientationDeclarer(TNetBase* ANetBase) {
  TInstanciateurModeleOrientation::Instancier(ANetBase);
}

// The three tables of a layout, as stored: ranks, visibility, widths.
std::string NetTableTrv_ModeleOrientationHexTableaux(const TypeModeleOrientation& AModele) {
  std::string hex;
  for (uint32_t rang : AModele.TabRangCol) hex += HexCardinal(rang);
  for (Boolean visible : AModele.TabVisibleCol) hex += visible ? "01" : "00";
  for (const auto& largeurs : AModele.TabLargeurCol)
    for (int32_t largeur : largeurs) hex += HexCardinal(static_cast<uint32_t>(largeur));
  return hex;
}

class TServiceModeleOrientationEssai : public TObjetInterfacable, public IServiceModeleOrientation {
 public:
  explicit TServiceModeleOrientationEssai(TXiModeleOrientation* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    ++FAppels;
    if (FRefuser) throw Exception(u"refusé");
    TypeModeleOrientation modele;
    FTable->InitialiserArticle(modele);
    modele.Libelle = ALibelle;
    modele.TabRangCol[0] = 99;
    ANumeroCree = CreerLigne(*FTable, modele);
  }
  void CreerSurModele(TypeModeleOrientation& AModele, uint32_t& ANumeroCree) override {
    ++FAppels;
    if (FRefuser) throw Exception(u"refusé");
    ANumeroCree = CreerLigne(*FTable, AModele);
  }
  // The initial rows' manager creates only.
  void Modifier(uint32_t, TypeModeleOrientation&) override { throw Exception(u"inattendu"); }
  void Supprimer(uint32_t) override { throw Exception(u"inattendu"); }

  bool FRefuser = false;
  int FAppels = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceModeleOrientationEssai, IServiceModeleOrientation>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiModeleOrientation* FTable;
};

struct TModelesOrientationEssai {
  TModelesOrientationEssai() : Base(NouvelleBaseXiTrvEssai()) {
    Service = new TServiceModeleOrientationEssai(Base->XiModeleOrientation());
    IServiceModeleOrientation& interface = *Service;
    IInterface& proxy = interface;
    Services.RecenserProxy(IServiceModeleOrientation::IID, &proxy);
    Base->SetServices(&Services);
  }
  ~TModelesOrientationEssai() { Base->SetServices(nullptr); }
  void Initialiser(bool AServeur) {
    std::unique_ptr<TGestionnaireArticlesInitiauxModeleOrientation> gestionnaire(
        new TGestionnaireArticlesInitiauxModeleOrientation(Base.get(), false));
    gestionnaire->CreerArticlesInitiaux(AServeur);
  }
  TXiModeleOrientation* Table() const { return Base->XiModeleOrientation(); }
  uint32_t DOrigine(TypeOrigineCreationModeleOrientation AOrigine) const {
    return NumeroDeCle(Table()->FIndexOrigineCreation, {AOrigine});
  }
  uint32_t CreerUtilisateur(const Chaine& ALibelle, TypeOrigineCreationModeleOrientation AOrigine = OCMO_Utilisateur) {
    TypeModeleOrientation modele;
    Table()->InitialiserArticle(modele);
    modele.Libelle = ALibelle;
    modele.OrigineCreation = AOrigine;
    return CreerLigne(*Table(), modele);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Services;
  TServiceModeleOrientationEssai* Service = nullptr;
};

}  // namespace

TEST(NetTableTrv_ModeleOrientation, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetModeleOrientationVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11}, "TNetModeleOrientationVLMAvantTarvik"},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetModeleOrientation"},
                     {PMK_QEL, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetModeleOrientation"}};
  for (const Cas& c : cas)
    EXPECT_EQ(TContexteMatieresEssai(c.Produit, CreerVersion(c.Version), NetTableTrv_ModeleOrientationDeclarer)
                  .ClasseNetXi(u"MODELEORIENTATION"),
              c.Classe);
}

TEST(NetTableTrv_ModeleOrientation, EnregistrementCourantEcritRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_ModeleOrientationDeclarer);
  TypeModeleOrientation modele;
  contexte.BaseXi->XiModeleOrientation()->InitialiserArticle(modele);
  modele.Ident = 4;
  modele.OrigineCreation = OCMO_Pre_Secteur;
  modele.Libelle = u"Autre";
  modele.TabRangCol = NetTableTrv_ModeleOrientation::RangsColonnesSecteur;
  modele.TabVisibleCol[ColStatOrientationClasseSexe] = false;
  modele.TabLargeurCol[ColStatOrientationClasseCycle][TailleColImp] = -7;
  const std::string hex = contexte.Ecrire(u"MODELEORIENTATION", &modele);
  EXPECT_EQ(hex,
            "04000000"
            "03"
            "05000000"
            "4175747265" +
                NetTableTrv_ModeleOrientationHexTableaux(modele));
  EXPECT_EQ(hex.size(), 2u * (684 + 5));  // the text: its 4-byte count, then 5 bytes
  TypeModeleOrientation lu{};
  contexte.Lire(u"MODELEORIENTATION", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCMO_Pre_Secteur);
  EXPECT_EQ(lu.Libelle, u"Autre");
  EXPECT_EQ(lu.TabRangCol, modele.TabRangCol);
  EXPECT_EQ(lu.TabVisibleCol, modele.TabVisibleCol);
  EXPECT_EQ(lu.TabLargeurCol, modele.TabLargeurCol);
  // A deletion converts nothing, either way.
  auto* net = dynamic_cast<TNetModeleOrientation*>(contexte.NetXi(u"MODELEORIENTATION"));
  ASSERT_NE(net, nullptr);
  TypeNetModeleOrientation stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(modele, stocke, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(stocke.Ident, 0u);
  EXPECT_EQ(stocke.Libelle, u"");
  TypeModeleOrientation cible{};
  cible.Libelle = u"avant";
  net->ConvertirDepuisNet(stocke, cible, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(cible.Libelle, u"avant");
}

TEST(NetTableTrv_ModeleOrientation, AnciensFormatsOrigineDuLibelle) {
  TypeModeleOrientation modele;
  {
    TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({19}), NetTableTrv_ModeleOrientationDeclarer);
    contexte.BaseXi->XiModeleOrientation()->InitialiserArticle(modele);
    modele.TabRangCol = NetTableTrv_ModeleOrientation::RangsColonnesCSP;
    const std::string tableaux = NetTableTrv_ModeleOrientationHexTableaux(modele);
    TypeModeleOrientation lu{};
    contexte.Lire(u"MODELEORIENTATION", "07000000" + HexCourte("  csp ", 10) + tableaux, &lu);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(lu.OrigineCreation, OCMO_Pre_CSP);
    EXPECT_EQ(lu.TabRangCol, NetTableTrv_ModeleOrientation::RangsColonnesCSP);
    EXPECT_EQ(lu.TabLargeurCol, LargeursColonnesOrientationParDefaut);
    contexte.Lire(u"MODELEORIENTATION", "07000000" + HexCourte("Standard 2", 10) + tableaux, &lu);
    EXPECT_EQ(lu.OrigineCreation, OCMO_Utilisateur);
  }
  TContexteMatieresEssai vieux(PMK_VIRAMEL, CreerVersion({10}), NetTableTrv_ModeleOrientationDeclarer);
  std::string hex = NetTableTrv_ModeleOrientationHexTableaux(modele);
  // Label (length byte and 11 characters), then the ranks, the visibility,
  // one padding byte, the widths.
  hex = "08000000" + HexCourteAnsi("Secteur", 11) + hex.substr(0, 150) + "00" + hex.substr(150);
  ASSERT_EQ(hex.size(), 2u * 692);
  TypeModeleOrientation lu{};
  vieux.Lire(u"MODELEORIENTATION", hex, &lu);
  EXPECT_EQ(lu.Libelle, u"Secteur");
  EXPECT_EQ(lu.OrigineCreation, OCMO_Pre_Secteur);
  EXPECT_EQ(lu.TabLargeurCol, LargeursColonnesOrientationParDefaut);
  hex.replace(8, 2, "0C");
  EXPECT_ANY_THROW(vieux.Lire(u"MODELEORIENTATION", hex, &lu));
}

TEST(NetTableTrv_ModeleOrientation, TroisModelesDansUneNouvelleBase) {
  TModelesOrientationEssai essai;
  essai.Initialiser(false);
  EXPECT_EQ(essai.Table()->NbArticles(), 3u);
  TypeModeleOrientation lu;
  essai.Table()->LireArticle(essai.DOrigine(OCMO_Pre_Standard), lu);
  EXPECT_EQ(lu.Libelle, u"Standard");
  EXPECT_EQ(lu.TabRangCol[0], 99u);  // as the service made it
  essai.Table()->LireArticle(essai.DOrigine(OCMO_Pre_CSP), lu);
  EXPECT_EQ(lu.Libelle, u"CSP");
  EXPECT_EQ(lu.TabRangCol, NetTableTrv_ModeleOrientation::RangsColonnesCSP);
  for (Boolean visible : lu.TabVisibleCol) EXPECT_TRUE(visible);
  EXPECT_EQ(lu.TabLargeurCol, LargeursColonnesOrientationParDefaut);
  essai.Table()->LireArticle(essai.DOrigine(OCMO_Pre_Secteur), lu);
  EXPECT_EQ(lu.TabRangCol, NetTableTrv_ModeleOrientation::RangsColonnesSecteur);
  essai.Initialiser(false);
  EXPECT_EQ(essai.Table()->NbArticles(), 3u);
}

TEST(NetTableTrv_ModeleOrientation, ModelesExistantsAdoptesOuLaisses) {
  TModelesOrientationEssai essai;
  // A user's "CSP" becomes the built-in one, ranks unchanged; a layout of
  // origin Secteur under another label stands for "Secteur".
  const uint32_t csp = essai.CreerUtilisateur(u"CSP");
  const uint32_t secteur = essai.CreerUtilisateur(u"Mon secteur", OCMO_Pre_Secteur);
  // Read-only first: nothing changes.
  essai.Initialiser(true);
  EXPECT_EQ(essai.Table()->NbArticles(), 2u);
  EXPECT_EQ(essai.Service->FAppels, 0);
  EXPECT_EQ(essai.DOrigine(OCMO_Pre_CSP), 0u);
  essai.Initialiser(false);
  EXPECT_EQ(essai.Table()->NbArticles(), 3u);
  EXPECT_EQ(essai.DOrigine(OCMO_Pre_CSP), csp);
  EXPECT_EQ(essai.DOrigine(OCMO_Pre_Secteur), secteur);
  TypeModeleOrientation lu;
  essai.Table()->LireArticle(csp, lu);
  EXPECT_EQ(lu.TabRangCol[ColStatOrientationClasseCSP], 11u);
  // A refusing service leaves the layouts missing, without failure.
  TModelesOrientationEssai refus;
  refus.Service->FRefuser = true;
  EXPECT_NO_THROW(refus.Initialiser(false));
  EXPECT_EQ(refus.Table()->NbArticles(), 0u);
  EXPECT_EQ(refus.Service->FAppels, 3);
}

}  // namespace NetTableTrv_ModeleOrientationTest
