#include "storage/people/NetTableTrv_FonctionVlmAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"

namespace NetTableTrv_FonctionVlmAvantTarvikTest {

using namespace NetTableEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensPersonnelsEssai;

namespace {

struct TFonctionVlmEssai {
  TFonctionVlmEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
    base = contexte.BaseXi.get();
    base->SetServices(&liste);
    personnels = new TServicesAnciensPersonnelsEssai(base);
    personnels->Recenser(liste);
    autres = new TServicesAnciensAutresEssai(base);
    autres->Recenser(liste);
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurFonctionVlmAvantTarvik::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    net = contexte.Base->GetNetXiParNom(u"FONCTION");
  }
  ~TFonctionVlmEssai() { base->SetServices(nullptr); }
  uint32_t Translation(uint32_t AIdent) { return ConvertisseursNetXiTrv::Translater(net, u"FonctionVlmAvantTarvik", AIdent); }
  TypeFonctionPersonnel Fonction(uint32_t AIdent) {
    TypeFonctionPersonnel fonction;
    base->XiFonctionPersonnel()->LireArticle(base->XiFonctionPersonnel()->GetNumeroDIdent(Translation(AIdent)),
                                             fonction);
    return fonction;
  }

  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TBaseXiTrv* base = nullptr;
  TServicesAnciensPersonnelsEssai* personnels = nullptr;
  TServicesAnciensAutresEssai* autres = nullptr;
  TNetXi* net = nullptr;
};

}  // namespace

TEST(NetTableTrv_FonctionVlmAvantTarvik, ChoixDuFormat) {
  EXPECT_NE(dynamic_cast<TNetFonctionVLMAvant11_0_0*>(TFonctionVlmEssai(PMK_VIRAMEL, {10, 5}).net), nullptr);
  EXPECT_NE(dynamic_cast<TNetFonctionVLMAvant12_0_0*>(TFonctionVlmEssai(PMK_VIRAMEL, {11, 5}).net), nullptr);
  EXPECT_EQ(TFonctionVlmEssai(PMK_VIRAMEL, {12, 0, 0, 0}).net, nullptr);
  EXPECT_EQ(TFonctionVlmEssai(PMK_QEL, {10, 0, 0, 0}).net, nullptr);
}

// From 11: the stored genre; the inspectors' mark; company functions.
TEST(NetTableTrv_FonctionVlmAvantTarvik, Avant12GenresStockes) {
  TFonctionVlmEssai essai(PMK_VIRAMEL, {11, 5});
  ASSERT_NE(essai.net, nullptr);
  const auto lire = [&](uint32_t AIdent, const Chaine& ANom, uint8_t AGenrePersonnel, uint8_t AGenreFonction) {
    TypeNetFonctionVLMAvant12_0_0 stocke{};
    stocke.Ident = AIdent;
    stocke.Nom = ANom;
    stocke.GenrePersonnel = AGenrePersonnel;
    stocke.GenreFonction = AGenreFonction;
    const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetFonctionVLMAvant12_0_0, stocke, false);
    EXPECT_EQ(hexa.size(), 2u * 69);
    EXPECT_EQ(hexa.substr(2 * 67), Hexa(std::vector<uint8_t>{AGenrePersonnel, AGenreFonction}));
    Lire<TypeFonctionVlmLue>(*essai.net, hexa);
  };
  lire(1, u"Secrétaire", 0, 4);
  lire(2, u"Intendant", 0, 3);
  lire(3, u"IPR", 1, 0);
  lire(4, u"Tuteur", 2, 0);
  lire(5, u"Autre", 9, 0);
  EXPECT_EQ(essai.Fonction(1).GenreFonction, FP_Autre);
  EXPECT_EQ(essai.Fonction(1).OrigineCreation, OCFP_Utilisateur);
  EXPECT_EQ(essai.Fonction(2).GenreFonction, FP_Encadrement);
  EXPECT_EQ(essai.Translation(3), cFonctionVlmInspecteur);
  const uint32_t entreprise = essai.base->XiFonctionEntreprise()->GetNumeroDIdent(essai.Translation(4));
  ASSERT_NE(entreprise, 0u);
  TypeFonctionEntreprise fonctionEntreprise;
  essai.base->XiFonctionEntreprise()->LireArticle(entreprise, fonctionEntreprise);
  EXPECT_EQ(fonctionEntreprise.Nom, u"Tuteur");
  EXPECT_EQ(essai.Translation(5), 0u);
  // A refused creation leaves the function untranslated; the reading goes on.
  essai.personnels->FRefus = {"FonctionCreerSurModele"};
  EXPECT_NO_THROW(lire(6, u"Cuisinier", 0, 4));
  EXPECT_EQ(essai.Translation(6), 0u);
  // An unknown stored genre is reported.
  TypeNetFonctionVLMAvant12_0_0 inconnu{};
  inconnu.Ident = 7;
  inconnu.GenreFonction = 8;
  TypeFonctionVlmLue lu{};
  IPtr<IResultat> erreur;
  dynamic_cast<TNetFonctionVLMAvant12_0_0*>(essai.net)->ConvertirDepuisNet(inconnu, lu, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(ArbreResultatStockage(erreur).find("Valeur 8 inconnue pour le champ GenreFonction"), std::string::npos);
}

// Below 11: the genre derived from the name, compared exactly.
TEST(NetTableTrv_FonctionVlmAvantTarvik, Avant11GenreDuNom) {
  const struct {
    uint32_t Ident;
    const char16_t* Nom;
    uint8_t GenrePersonnel;
    TypeGenreFonctionPersonnel Genre;
    TypeOrigineCreationFonctionPersonnel Origine;
  } kCas[] = {{1, u"Surveillant", 0, FP_Encadrement, OCFP_Surveillant},
              {2, u"surveillant", 0, FP_Autre, OCFP_Utilisateur},
              {3, u"cpe", 0, FP_Autre, OCFP_Utilisateur},
              {4, u"Proviseur", 0, FP_Direction, OCFP_Proviseur},
              {5, u"Assistante sociale", 0, FP_VieScolaire, OCFP_AssistanteSociale}};
  for (const auto& cas : kCas) {
    // One base per case: function names are unique whatever their case.
    TFonctionVlmEssai essai(PMK_VIRAMEL, {10, 0, 0, 0});
    ASSERT_NE(essai.net, nullptr);
    TypeNetFonctionVLMAvant11_0_0 stocke{};
    stocke.Ident = cas.Ident;
    stocke.Nom = TypeChaineCourte30Ansi(ChaineVue(cas.Nom));
    stocke.GenrePersonnel = cas.GenrePersonnel;
    const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetFonctionVLMAvant11_0_0, stocke, false);
    ASSERT_EQ(hexa.size(), 2u * 40);
    Lire<TypeFonctionVlmLue>(*essai.net, hexa);
    const TypeFonctionPersonnel fonction = essai.Fonction(cas.Ident);
    EXPECT_EQ(fonction.Nom, cas.Nom);
    EXPECT_EQ(fonction.GenreFonction, cas.Genre) << cas.Ident;
    EXPECT_EQ(fonction.OrigineCreation, cas.Origine) << cas.Ident;
  }
  EXPECT_EQ(NetTableTrv_FonctionVlmAvantTarvik::GenreFonctionDeNom(u"CPE", TypeGenrePersonnelAvantTarvik::TP_IPR),
            TypeGenreFonctionAvantTarvik::FCT_Aucune);
}

}  // namespace NetTableTrv_FonctionVlmAvantTarvikTest
