#include "storage/communication/NetTableTrv_InternetCategorie.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_InternetCategorie.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetCategorieTest {

using namespace NetTableEssai;

namespace {

// Creates user categories directly in the table; pictures are counted.
class TServiceInternetCategorieEssai : public TObjetInterfacable, public IServiceInternetCategorie {
 public:
  explicit TServiceInternetCategorieEssai(TXiInternetCategorie* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServiceInternetCategorie* CommeInterface() { return this; }
  void Creer(const Chaine& ANom, bool AAvecReponse, bool APubliee, uint32_t& ANumeroCree) override {
    ++FCreations;
    TypeInternetCategorie categorie{};
    categorie.Nom = ANom;
    categorie.AvecReponse = AAvecReponse;
    categorie.Publiee = APubliee;
    ANumeroCree = CreerLigne(*FTable, categorie);
  }
  void CreerImage(uint32_t, TFluxSerialisable*) override { ++FImages; }
  int FCreations = 0;
  int FImages = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceInternetCategorieEssai, IServiceInternetCategorie>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiInternetCategorie* FTable;
};

std::string IcaTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

TClass IcaClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInternetCategorie::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETCATEGORIE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_InternetCategorie, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeFichierExterne fichier{};
  const uint32_t numeroFichier = CreerLigne(*base->XiFichierExterne(), fichier);
  auto net = Mapping<TNetInternetCategorie>(base.get(), base->XiInternetCategorie(), u"INTERNETCATEGORIE");
  TypeInternetCategorie categorie{};
  categorie.Ident = 6;
  categorie.OrigineCreation = OCIC_Pre_EvenementsArtistiques;
  categorie.Nom = u"Arts";
  categorie.AvecReponse = true;
  categorie.Publiee = false;
  categorie.NumeroFichierExterne = numeroFichier;
  const std::string hexa = "06000000" "03" + IcaTexte("Arts") + "01" "00" + Hexa32(fichier.Ident);
  EXPECT_EQ(Ecrire(*net, categorie), hexa);
  const auto lu = Lire<TypeInternetCategorie>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.OrigineCreation, OCIC_Pre_EvenementsArtistiques);
  EXPECT_EQ(lu.Nom, u"Arts");
  EXPECT_TRUE(lu.AvecReponse);
  EXPECT_FALSE(lu.Publiee);
  EXPECT_EQ(lu.NumeroFichierExterne, numeroFichier);
  // An unknown origin is reported and read as a user category.
  TypeNetInternetCategorie stocke{};
  stocke.OrigineCreation = 9;
  TypeInternetCategorie relu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relu, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("OrigineCreation"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(relu.OrigineCreation, OCIC_Utilisateur);
}

TEST(NetTableTrv_InternetCategorie, OrigineDesNomsParDefaut) {
  struct Cas {
    const char16_t* nom;
    TypeOrigineCreationInternetCategorie origine;
  };
  const Cas kCas[] = {{u"", OCIC_Utilisateur},
                      {u"Sorties", OCIC_Pre_Sorties},
                      {u"SPORTS", OCIC_Pre_EvenementsSportifs},
                      {u"arts", OCIC_Pre_EvenementsArtistiques},
                      {u"Divers", OCIC_Pre_Divers},
                      {u"Sorties scolaires", OCIC_Utilisateur}};
  for (const Cas& c : kCas)
    EXPECT_EQ(NetTableTrv_InternetCategorie::OrigineDeNomParDefaut(c.nom), c.origine) << VersUtf8(c.nom);
}

TEST(NetTableTrv_InternetCategorie, FormatsVLM) {
  auto base = NouvelleBaseXiTrvEssai();
  auto tarvik =
      Mapping<TNetInternetCategorieVLMAvantTarvik>(base.get(), base->XiInternetCategorie(), u"INTERNETCATEGORIE");
  TypeNetInternetCategorieVLMAvantTarvik avant20{};
  avant20.Ident = 3;
  avant20.Nom = u"Le sport";
  avant20.NomParDefaut = u"SPORTS";
  avant20.Publiee = true;
  const auto relu20 = ChaineCourteEssai::LireStocke<TypeNetInternetCategorieVLMAvantTarvik>(
      &TypeInfo_TypeNetInternetCategorieVLMAvantTarvik, ChaineCourteEssai::HexaDe(avant20), false);
  TypeInternetCategorie categorie{};
  IPtr<IResultat> erreur;
  tarvik->ConvertirDepuisNet(relu20, categorie, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(categorie.Nom, u"Le sport");
  EXPECT_EQ(categorie.OrigineCreation, OCIC_Pre_EvenementsSportifs);
  EXPECT_TRUE(categorie.Publiee);

  auto vlm11 =
      Mapping<TNetInternetCategorieVLMAvant11_0_0>(base.get(), base->XiInternetCategorie(), u"INTERNETCATEGORIE");
  // 108 raw bytes: ident, two single-byte strings, two flags.
  std::vector<uint8_t> octets(108, 0);
  octets[0] = 4;
  const std::string nom = "Sorties";
  const std::string parDefaut = "Sorties longues";
  octets[4] = static_cast<uint8_t>(nom.size());
  std::copy(nom.begin(), nom.end(), octets.begin() + 5);
  octets[55] = static_cast<uint8_t>(parDefaut.size());
  std::copy(parDefaut.begin(), parDefaut.end(), octets.begin() + 56);
  octets[106] = 1;
  octets[107] = 1;
  const auto relu11 = ChaineCourteEssai::LireStocke<TypeNetInternetCategorieVLMAvant11_0_0>(
      &TypeInfo_TypeNetInternetCategorieVLMAvant11_0_0, Hexa(octets), false);
  categorie.NumeroFichierExterne = 5;
  vlm11->ConvertirDepuisNet(relu11, categorie, erreur, 0);
  EXPECT_EQ(categorie.Ident, 4u);
  EXPECT_EQ(categorie.Nom, u"Sorties");
  EXPECT_EQ(categorie.OrigineCreation, OCIC_Utilisateur);
  EXPECT_TRUE(categorie.AvecReponse);
  EXPECT_EQ(categorie.NumeroFichierExterne, 0u);
  // A deletion command copies nothing.
  TypeInternetCategorie intact{};
  intact.Ident = 99;
  vlm11->ConvertirDepuisNet(relu11, intact, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(intact.Ident, 99u);
}

TEST(NetTableTrv_InternetCategorie, ChoixDuFormat) {
  EXPECT_EQ(IcaClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetInternetCategorieVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(IcaClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetInternetCategorieVLMAvantTarvik::StaticClass());
  EXPECT_EQ(IcaClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetInternetCategorie::StaticClass());
  EXPECT_EQ(IcaClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(IcaClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetInternetCategorie::StaticClass());
}

TEST(NetTableTrv_InternetCategorie, CategoriesPredefinies) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiInternetCategorie* table = base->XiInternetCategorie();
  auto* service = new TServiceInternetCategorieEssai(table);
  services.RecenserProxy(IServiceInternetCategorie::IID, service->CommeInterface());
  // A user category already named "Sports".
  TypeInternetCategorie sports{};
  sports.Nom = u"Sports";
  const uint32_t numeroSports = CreerLigne(*table, sports);
  // The grades product's flag: the pictures are missing from the program,
  // which is silently accepted.
  TGestionnaireArticlesInitiauxInternetCategorie gestionnaire(base.get(), true);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_EQ(service->FCreations, 0);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(table->NbArticles(), 4u);
  EXPECT_EQ(service->FCreations, 3);
  EXPECT_EQ(service->FImages, 0);
  TypeInternetCategorie lu;
  table->LireArticle(numeroSports, lu);
  EXPECT_EQ(lu.OrigineCreation, OCIC_Pre_EvenementsSportifs);
  EXPECT_EQ(lu.Nom, u"Sports");
  TypeInternetCategorie cle{};
  for (const auto origine : {OCIC_Pre_Sorties, OCIC_Pre_EvenementsArtistiques, OCIC_Pre_Divers}) {
    cle.OrigineCreation = origine;
    const uint32_t numero = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
    ASSERT_NE(numero, 0u);
    table->LireArticle(numero, lu);
    EXPECT_TRUE(lu.AvecReponse);
    EXPECT_TRUE(lu.Publiee);
  }
  // Found again by origin: nothing more is created.
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FCreations, 3);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_InternetCategorieTest
