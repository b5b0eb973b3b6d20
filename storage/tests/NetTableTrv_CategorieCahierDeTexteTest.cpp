#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_CategorieCahierDeTexte.h"
#include "storage/lesson-book/NetTableTrv_CategorieCahierDeTexte.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CategorieCahierDeTexteTest {

using namespace NetTableEssai;

namespace {

// Creates the category it is given straight in the table.
class TServiceCategorieCahierDeTexteEssai : public TObjetInterfacable, public IServiceCategorieCahierDeTexte {
 public:
  explicit TServiceCategorieCahierDeTexteEssai(TXiCategorieCahierDeTexte* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeCategorieCahierDeTexte& ACategorie, uint32_t& ANumeroCree) override {
    FAppels += VersUtf8(ACategorie.Libelle) + ";";
    ANumeroCree = CreerLigne(*FTable, ACategorie);
  }
  TXiCategorieCahierDeTexte* FTable;
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceCategorieCahierDeTexteEssai, IServiceCategorieCahierDeTexte>(this, AIID,
                                                                                                   AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

uint32_t CategorieEssai(TXiCategorieCahierDeTexte& ATable, TypeOrigineCreationCategorieCahierDeTexte AOrigine,
                        const Chaine& ALibelle) {
  TypeCategorieCahierDeTexte categorie{};
  categorie.OrigineCreation = AOrigine;
  categorie.Libelle = ALibelle;
  return CreerLigne(ATable, categorie);
}

}  // namespace

TEST(NetTableTrv_CategorieCahierDeTexte, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetCategorieCahierDeTexte>(base.get(), base->XiCategorieCahierDeTexte(),
                                                 u"CATEGORIECAHIERDETEXTE");
  TypeCategorieCahierDeTexte categorie{};
  categorie.Ident = 2;
  categorie.OrigineCreation = OCCCDT_Pre_TD;
  categorie.Libelle = u"TD";
  const std::string hexa = "02000000" "05" "02000000" "5444";
  EXPECT_EQ(Ecrire(*net, categorie), hexa);
  const auto lu = Lire<TypeCategorieCahierDeTexte>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCCCDT_Pre_TD);
  EXPECT_EQ(lu.Libelle, u"TD");
  // An origin beyond the enumeration: a user's category, reported.
  IPtr<IResultat> erreur;
  TypeCategorieCahierDeTexte inconnue{};
  TypeNetCategorieCahierDeTexte stocke{};
  stocke.OrigineCreation = static_cast<TypeOrigineCreationCategorieCahierDeTexte>(7);
  net->ConvertirDepuisNet(stocke, inconnue, erreur, 0);
  EXPECT_EQ(inconnue.OrigineCreation, OCCCDT_Utilisateur);
  EXPECT_NE(Messages(erreur).find("Valeur 7 inconnue pour le champ OrigineCreation"), std::string::npos);

  // Grades 11 to 19: the origin from the trimmed label, case ignored.
  auto avantTarvik = Mapping<TNetCategorieCahierDeTexteVLMAvantTarvik>(base.get(), base->XiCategorieCahierDeTexte(),
                                                                       u"CATEGORIECAHIERDETEXTE");
  TypeNetCategorieCahierDeTexteVLMAvantTarvik ancien{};
  ancien.Ident = 4;
  ancien.Libelle = u"  devoir sur table \t";
  TypeCategorieCahierDeTexte converti{};
  avantTarvik->ConvertirDepuisNet(ancien, converti, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(converti.OrigineCreation, OCCCDT_Pre_Devoir);
  EXPECT_EQ(converti.Libelle, u"  devoir sur table \t");
  ancien.Libelle = u"Exposés";
  avantTarvik->ConvertirDepuisNet(ancien, converti, erreur, 0);
  EXPECT_EQ(converti.OrigineCreation, OCCCDT_Utilisateur);

  // Below 11: 156 bytes read raw, a single-byte label of up to 150
  // characters and a byte of padding.
  std::string brut = "05000000" "0A" "436F7272656374696F6E";
  brut += std::string(2 * 140, '0');
  brut += "00";
  ASSERT_EQ(brut.size(), 2u * 156);
  const auto ancien10 = ChaineCourteEssai::LireStocke<TypeNetCategorieCahierDeTexteVLMAvant11_0_0>(
      &TypeInfo_TypeNetCategorieCahierDeTexteVLMAvant11_0_0, brut, false);
  auto avant11 = Mapping<TNetCategorieCahierDeTexteVLMAvant11_0_0>(base.get(), base->XiCategorieCahierDeTexte(),
                                                                   u"CATEGORIECAHIERDETEXTE");
  avant11->ConvertirDepuisNet(ancien10, converti, erreur, 0);
  EXPECT_EQ(converti.Ident, 5u);
  EXPECT_EQ(converti.Libelle, u"Correction");
  EXPECT_EQ(converti.OrigineCreation, OCCCDT_Pre_Correction);
}

TEST(NetTableTrv_CategorieCahierDeTexte, CategoriesPredefinies) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiCategorieCahierDeTexte* table = base->XiCategorieCahierDeTexte();
  // A built-in row under another label, and a user's row of a built-in
  // label.
  const uint32_t cours = CategorieEssai(*table, OCCCDT_Pre_Cours, u"Mon cours");
  const uint32_t correction = CategorieEssai(*table, OCCCDT_Utilisateur, u"Correction");
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceCategorieCahierDeTexteEssai(table);
  services.RecenserProxy(IServiceCategorieCahierDeTexte::IID, service->CommeInterface());

  // In the server's copy nothing is created nor adopted.
  TGestionnaireArticlesInitiauxCategorieCahierDeTexte gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  TypeCategorieCahierDeTexte lue;
  table->LireArticle(correction, lue);
  EXPECT_EQ(lue.OrigineCreation, OCCCDT_Utilisateur);

  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "Devoir sur table;Interrogation orale;Travaux dirigés;Travaux pratiques;");
  table->LireArticle(cours, lue);
  EXPECT_EQ(lue.Libelle, u"Mon cours");
  table->LireArticle(correction, lue);
  EXPECT_EQ(lue.OrigineCreation, OCCCDT_Pre_Correction);
  for (auto origine : {OCCCDT_Pre_Devoir, OCCCDT_Pre_Interro, OCCCDT_Pre_TD, OCCCDT_Pre_TP}) {
    TypeCategorieCahierDeTexte cle{};
    cle.OrigineCreation = origine;
    EXPECT_NE(table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1), 0u) << int(origine);
  }
  // A second pass finds every row by its origin.
  service->FAppels.clear();
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "");
  base->SetServices(nullptr);
}

namespace {

TClass CategorieEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCategorieCahierDeTexte::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"CATEGORIECAHIERDETEXTE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_CategorieCahierDeTexte, ChoixDuFormat) {
  EXPECT_EQ(CategorieEssaiClasse(PMK_VIRAMEL, {10}), TNetCategorieCahierDeTexteVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(CategorieEssaiClasse(PMK_VIRAMEL, {19}), TNetCategorieCahierDeTexteVLMAvantTarvik::StaticClass());
  EXPECT_EQ(CategorieEssaiClasse(PMK_VIRAMEL, {20}), TNetCategorieCahierDeTexte::StaticClass());
  EXPECT_EQ(CategorieEssaiClasse(PMK_QEL, {19}), nullptr);
  EXPECT_EQ(CategorieEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetCategorieCahierDeTexte::StaticClass());
}

}  // namespace NetTableTrv_CategorieCahierDeTexteTest
