#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/structure/NetTableTrv_EtablissementVlmAvantTarvik.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_EtablissementVlmAvantTarvikTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

// Rows of grades bases from 11 on start with the written-article canary.
constexpr char kCanary[] = "41725469";

namespace {

class TServiceEtablissementVlmEssai : public TObjetInterfacable, public IServiceEtablissement {
 public:
  explicit TServiceEtablissementVlmEssai(TXiEtablissement* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServiceEtablissement* CommeInterface() { return this; }
  void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FTable, AEtablissement);
    FCrees.push_back(AEtablissement);
  }
  void Creer(const Chaine&, const Chaine&, TypeUtilisationsEtablissement, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    ADD_FAILURE() << "not called by the old establishments";
  }
  void ModifierUtilisation(uint32_t ANumeroEtablissement, TypeUtilisationsEtablissement AUtilisation) override {
    TypeEtablissement etablissement;
    FTable->LireArticle(ANumeroEtablissement, etablissement);
    etablissement.Utilisation = AUtilisation;
    FTable->Modifier(ANumeroEtablissement, &etablissement);
  }
  void ModifierCoordonnees(uint32_t, const TypeCoordonneesEtablissement&) override { ++FCoordonneesModifiees; }
  std::vector<TypeEtablissement> FCrees;
  int FCoordonneesModifiees = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEtablissementVlmEssai, IServiceEtablissement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiEtablissement* FTable;
};

struct TContexteEtablissementVlmEssai {
  explicit TContexteEtablissementVlmEssai(std::initializer_list<uint8_t> AVersion)
      : Contexte(PMK_VIRAMEL, CreerVersion(AVersion),
                 [](TNetBase* ANetBase) { TInstanciateurEtablissementVlmAvantTarvik::Instancier(ANetBase); }) {
    Contexte.BaseXi->SetServices(&Services);
    Service = new TServiceEtablissementVlmEssai(Contexte.BaseXi->XiEtablissement());
    Services.RecenserProxy(IServiceEtablissement::IID, Service->CommeInterface());
  }
  ~TContexteEtablissementVlmEssai() { Contexte.BaseXi->SetServices(nullptr); }
  TXiEtablissement* Etablissements() const { return Contexte.BaseXi->XiEtablissement(); }
  uint32_t Translation(uint32_t AIdent) const {
    return ConvertisseursNetXiTrv::Translater(Contexte.NetXi(u"ETABLISSEMENTVLMAVANTTARVIK"),
                                              u"SuppressionEtablissementEleveAvantTarvik", AIdent);
  }

  TListeProxiesServicesInvocables Services;
  TContexteMatieresEssai Contexte;
  TServiceEtablissementVlmEssai* Service = nullptr;
};

}  // namespace

TEST(NetTableTrv_EtablissementVlmAvantTarvik, ChoixDuFormatEtConvertisseurs) {
  const struct {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  } cas[] = {
      {PMK_VIRAMEL, {10}, "TNetEtablissementVLMAvant11_0_0"},
      {PMK_QEL, {9}, "TNetEtablissementVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetEtablissementVlmAvantTarvik"},
      {PMK_VIRAMEL, {12}, "nil"},
      {PMK_TARVIK, {21, 0, 0, 0}, "nil"},
  };
  for (const auto& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), [](TNetBase* ANetBase) {
      TInstanciateurEtablissementVlmAvantTarvik::Instancier(ANetBase);
    });
    EXPECT_EQ(contexte.ClasseNetXi(u"ETABLISSEMENTVLMAVANTTARVIK"), c.Classe);
    TNetXi* net = contexte.NetXi(u"ETABLISSEMENTVLMAVANTTARVIK");
    if (net == nullptr) continue;
    EXPECT_NE(ConvertisseursNetXiTrv::Convertisseur(net, u"SuppressionEtablissementEleveAvantTarvik"), nullptr);
    EXPECT_NE(ConvertisseursNetXiTrv::Convertisseur(net, u"VilleDepartementAvantTarvik"), nullptr);
  }
}

// An old pupils' establishment without code nor place is always a new one,
// with its acronym and the pupils' use.
TEST(NetTableTrv_EtablissementVlmAvantTarvik, AvantOnzeSansCodeNiLieuToujoursCree) {
  TContexteEtablissementVlmEssai c({10});
  const std::string enregistrement = "0A000000" + HexCourteAnsi("", 8) + HexCourteAnsi("CLG", 6) +
                                     HexCourteAnsi("College", 30) + HexCourteAnsi("", 30) + "0000";
  ASSERT_EQ(enregistrement.size(), 2u * 84);
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"ETABLISSEMENTVLMAVANTTARVIK", enregistrement, erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  const std::string meme = "0B000000" + HexCourteAnsi("", 8) + HexCourteAnsi("CLG", 6) + HexCourteAnsi("College", 30) +
                           HexCourteAnsi("", 30) + "0000";
  c.Contexte.LireArticle(u"ETABLISSEMENTVLMAVANTTARVIK", meme, erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  ASSERT_EQ(c.Service->FCrees.size(), 2u);
  EXPECT_EQ(c.Etablissements()->NbArticles(), 2u);
  for (const TypeEtablissement& cree : c.Service->FCrees) {
    EXPECT_EQ(cree.Nom, u"College");
    EXPECT_EQ(cree.Sigle, u"CLG");
    EXPECT_EQ(cree.NumeroRNE, u"");
    EXPECT_EQ(cree.NumeroZone, 0u);
    EXPECT_TRUE(cree.Utilisation == TypeUtilisationsEtablissement{UE_Eleve});
  }
  EXPECT_EQ(c.Service->FCoordonneesModifiees, 0);
  EXPECT_NE(c.Translation(0x0A), c.Translation(0x0B));
  EXPECT_EQ(c.Translation(0x0A), c.Service->FCrees[0].Ident);
}

// A host establishment found by its code gains the pupils' use.
TEST(NetTableTrv_EtablissementVlmAvantTarvik, AvantDouzeAccueilTrouveDevientEleve) {
  TContexteEtablissementVlmEssai c({11, 2});
  TypeEtablissement accueil{};
  accueil.Nom = u"Lycee";
  accueil.NumeroRNE = u"0750001X";
  accueil.Utilisation = TypeUtilisationsEtablissement{UE_Accueil};
  const uint32_t numero = CreerLigne(*c.Etablissements(), accueil);
  const std::string enregistrement = std::string(kCanary) + "0C000000" + HexCourte("0750001X", 8) +
                                     HexCourte("LYC", 6) + HexCourte("Lycee Paris", 30) + HexCourte("", 30);
  ASSERT_EQ(enregistrement.size(), 2u * (4 + 160));
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"ETABLISSEMENTVLMAVANTTARVIK", enregistrement, erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_TRUE(c.Service->FCrees.empty());
  TypeEtablissement lu;
  c.Etablissements()->LireArticle(numero, lu);
  EXPECT_TRUE(lu.Utilisation == (TypeUtilisationsEtablissement{UE_Eleve, UE_Accueil}));
  EXPECT_EQ(lu.Sigle, u"");
  EXPECT_EQ(c.Translation(0x0C), accueil.Ident);
}

}  // namespace NetTableTrv_EtablissementVlmAvantTarvikTest
