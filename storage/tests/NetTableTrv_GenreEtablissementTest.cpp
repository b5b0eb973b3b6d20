#include "storage/structure/NetTableTrv_GenreEtablissement.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_GenreEtablissement.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_GenreEtablissementTest {

using namespace NetTableEssai;

namespace {

class TServiceGenreEtablissementEssai : public TObjetInterfacable, public IServiceGenreEtablissement {
 public:
  explicit TServiceGenreEtablissementEssai(TXiGenreEtablissement* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeGenreEtablissement&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    FAppels += VersUtf8(ALibelle) + ";";
    if (ALibelle == FRefus) throw Exception(u"refus");
    TypeGenreEtablissement genre{0, OCGE_Utilisateur, ALibelle};
    ANumeroCree = CreerLigne(*FTable, genre);
  }
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void Supprimer(uint32_t) override {}
  std::string FAppels;
  Chaine FRefus = u"-";

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceGenreEtablissementEssai, IServiceGenreEtablissement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiGenreEtablissement* FTable;
};

}  // namespace

TEST(NetTableTrv_GenreEtablissement, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetGenreEtablissement>(base.get(), base->XiGenreEtablissement(), u"GENREETABLISSEMENT");
  const TypeGenreEtablissement genre{3, OCGE_Pre_Lycee, u"LYCEE"};
  const std::string hexa = "03000000" "03" "05000000" "4C59434545";
  EXPECT_EQ(Ecrire(*net, genre), hexa);
  const auto lu = Lire<TypeGenreEtablissement>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCGE_Pre_Lycee);
  EXPECT_EQ(lu.Libelle, u"LYCEE");
}

TEST(NetTableTrv_GenreEtablissement, AnciensFormats) {
  auto base = NouvelleBaseXiTrvEssai();
  auto ancien =
      Mapping<TNetGenreEtablissementTrvAvant2000>(base.get(), base->XiGenreEtablissement(), u"GENREETABLISSEMENT");
  // 57 packed bytes: the label at the odd offset 5.
  const std::string hexa = "04000000" "02" "0700" "43004F004C004C00450047004500" + std::string(72, '0');
  ASSERT_EQ(hexa.size(), 114u);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetGenreEtablissementTrvAvant2000>(
      &TypeInfo_TypeNetGenreEtablissementTrvAvant2000, hexa, false);
  TypeGenreEtablissement genre{};
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, genre, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(genre.OrigineCreation, OCGE_Pre_College);
  EXPECT_EQ(genre.Libelle, u"COLLEGE");

  auto qel =
      Mapping<TNetGenreEtablissementQELAvant1600>(base.get(), base->XiGenreEtablissement(), u"GENREETABLISSEMENT");
  TypeNetGenreEtablissementQELAvant1600 stockeQel{};
  stockeQel.Ident = 5;
  stockeQel.Libelle = u"college";
  qel->ConvertirDepuisNet(stockeQel, genre, erreur, 0);
  EXPECT_EQ(genre.OrigineCreation, OCGE_Pre_College);
}

TEST(NetTableTrv_GenreEtablissement, GenreDeLibelleSelonLePays) {
  using NetTableTrv_GenreEtablissement::GenreDeLibelle;
  EXPECT_EQ(GenreDeLibelle(u"", 0), OCGE_Vide);
  EXPECT_EQ(GenreDeLibelle(u"college", 0), OCGE_Pre_College);
  EXPECT_EQ(GenreDeLibelle(u"Lycee", 0), OCGE_Pre_Lycee);
  EXPECT_EQ(GenreDeLibelle(u"COLLEGE", 1), OCGE_Utilisateur);
  EXPECT_EQ(GenreDeLibelle(u"Scuola Media", 1), OCGE_Pre_College);
  EXPECT_EQ(GenreDeLibelle(u"LICEO", 1), OCGE_Pre_Lycee);
  EXPECT_EQ(GenreDeLibelle(u"LP", 0), OCGE_Utilisateur);
}

TEST(NetTableTrv_GenreEtablissement, GenresPredefinis) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceGenreEtablissementEssai(base->XiGenreEtablissement());
  IServiceGenreEtablissement& interfaceService = *service;
  services.RecenserProxy(IServiceGenreEtablissement::IID, &interfaceService);
  TXiGenreEtablissement* table = base->XiGenreEtablissement();
  // A kind received with the college's label becomes the college, even from
  // the main server; nothing is created then.
  TypeGenreEtablissement recu{0, OCGE_Utilisateur, TXiGenreEtablissement::LibelleDeOrigine(OCGE_Pre_College)};
  const uint32_t college = CreerLigne(*table, recu);
  TGestionnaireArticlesInitiauxGenreEtablissement gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesSpeciaux(true);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_EQ(table->NumeroGenreVide(), 0u);
  EXPECT_EQ(table->NumeroGenreDeOrigine(OCGE_Pre_College), college);
  // Outside server-copy mode the missing ones are created and given their origin.
  gestionnaire.InitialiserArticlesSpeciaux(false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, ";" + VersUtf8(TXiGenreEtablissement::LibelleDeOrigine(OCGE_Pre_Lycee)) + ";");
  EXPECT_NE(table->NumeroGenreVide(), 0u);
  EXPECT_EQ(table->NumeroGenreDeOrigine(OCGE_Vide), table->NumeroGenreVide());
  EXPECT_NE(table->NumeroGenreDeOrigine(OCGE_Pre_Lycee), 0u);
  // Found by origin afterwards.
  service->FAppels.clear();
  gestionnaire.InitialiserArticlesSpeciaux(false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "");
  base->SetServices(nullptr);
}

TEST(NetTableTrv_GenreEtablissement, ChoixDuFormat) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    std::initializer_list<uint8_t> version;
    TClass classe;
  };
  const Cas cas[] = {{PMK_QEL, {15, 0, 0, 0}, TNetGenreEtablissementQELAvant1600::StaticClass()},
                     {PMK_QEL, {16, 0, 0, 0}, TNetGenreEtablissementTrvAvant2000::StaticClass()},
                     {PMK_VIRAMEL, {11, 0, 0, 0}, nullptr},
                     {PMK_VIRAMEL, {12, 0, 0, 0}, TNetGenreEtablissementTrvAvant2000::StaticClass()},
                     {PMK_TARVIK, {20, 0, 0, 0}, TNetGenreEtablissement::StaticClass()}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurGenreEtablissement::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.produit, c.version);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"GENREETABLISSEMENT");
    EXPECT_EQ(net != nullptr ? net->ClassType() : nullptr, c.classe) << int(c.produit) << " " << int(*c.version.begin());
  }
}

}  // namespace NetTableTrv_GenreEtablissementTest
