#include "storage/people/NetTableTrv_InfosProfesseurQELAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_Grade.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InfosProfesseurQELAvantTarvikTest {

using namespace NetTableEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai;

namespace {

struct TInfosProfesseurEssai {
  TInfosProfesseurEssai() {
    base = contexte.BaseXi.get();
    base->SetServices(&liste);
    services = new TServicesAnciensAutresEssai(base);
    services->Recenser(liste);
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurInfosProfesseurQELAvantTarvik::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(PMK_QEL, {15, 0, 0, 0});
    net = dynamic_cast<TNetInfosProfesseurQELAvant1600*>(contexte.Base->GetNetXiParNom(u"INFOSPROFESSEUR"));
  }
  ~TInfosProfesseurEssai() { base->SetServices(nullptr); }
  uint32_t Authentifiant(const Chaine& ALogin) {
    TypeAuthentifiant authentifiant;
    base->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = GAut_Tarvik;
    authentifiant.Login.SetLogin(ALogin);
    return CreerLigne(*base->XiAuthentifiant(), authentifiant);
  }

  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TBaseXiTrv* base = nullptr;
  TServicesAnciensAutresEssai* services = nullptr;
  TNetInfosProfesseurQELAvant1600* net = nullptr;
};

}  // namespace

TEST(NetTableTrv_InfosProfesseurQELAvantTarvik, ChoixDuFormat) {
  for (auto [produit, majeur] : {std::pair{PMK_QEL, uint8_t(16)}, std::pair{PMK_VIRAMEL, uint8_t(10)},
                                 std::pair{PMK_TARVIK, uint8_t(15)}}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurInfosProfesseurQELAvantTarvik::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(produit, {majeur, 0, 0, 0});
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"INFOSPROFESSEUR"), nullptr) << int(majeur);
  }
  TInfosProfesseurEssai essai;
  EXPECT_NE(essai.net, nullptr);
}

// The record's bytes; the teacher rewritten with his details, his
// coordinates and his credential: a login another credential holds is
// replaced by one made from his names, his own stays.
TEST(NetTableTrv_InfosProfesseurQELAvantTarvik, ProfesseurComplete) {
  TInfosProfesseurEssai essai;
  ASSERT_NE(essai.net, nullptr);
  TBaseXiTrv* base = essai.base;
  const uint32_t numeroAutre = essai.Authentifiant(u"pris");
  (void)numeroAutre;
  TypeProfesseur professeur;
  base->XiProfesseur()->InitialiserArticle(professeur);
  professeur.Nom = u"Dupont";
  professeur.Prenom = u"Jean";
  professeur.NumeroAuthentifiant = essai.Authentifiant(u"jdupont");
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  TypeGrade grade{};
  const uint32_t numeroGrade = CreerLigne(*base->XiGrade(), grade);
  TypeDiscipline discipline{};
  discipline.Nom = u"L0100";
  const uint32_t numeroDiscipline = CreerLigne(*base->XiDiscipline(), discipline);

  TypeNetInfosProfesseurQELAvant1600 stocke{};
  stocke.Ident = 1;
  stocke.IdentProfesseur = professeur.Ident;
  stocke.NomJeuneFille = u"Martin";
  stocke.Adresse1 = u"2 rue";
  stocke.NumeroTel2 = u"06";
  stocke.IdentGrade = grade.Ident;
  stocke.EchelonGrade = 7;
  stocke.IdentDisciplineRecrut = discipline.Ident;
  stocke.Support = 1;
  stocke.DateGrade = 39000;
  stocke.DateInspection = 39500;
  stocke.Login.SetLogin(u"pris");
  stocke.MasquerMDPInternet = true;
  const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetInfosProfesseurQELAvant1600, stocke, false);
  ASSERT_EQ(hexa.size(), 2u * 588);
  EXPECT_EQ(hexa.substr(2 * 438, 16), Hexa32(grade.Ident) + "07000000");
  EXPECT_EQ(hexa.substr(2 * 462, 10), Hexa32(discipline.Ident) + "01");
  EXPECT_EQ(hexa.substr(2 * 587), "01");
  Lire<TypeInfosProfesseurQELLu>(*essai.net, hexa);
  ASSERT_EQ(essai.services->FModificationsProfesseurs.size(), 1u);
  const auto& modification = essai.services->FModificationsProfesseurs[0];
  EXPECT_EQ(modification.Professeur, numeroProfesseur);
  EXPECT_EQ(modification.Article.NomJeuneFille, u"Martin");
  EXPECT_EQ(modification.Article.NumeroGrade, numeroGrade);
  EXPECT_EQ(modification.Article.EchelonGrade, 7u);
  EXPECT_EQ(modification.Article.NumeroDisciplineRecrut, numeroDiscipline);
  EXPECT_EQ(modification.Article.Support, TypeSupport::Secondaire);
  EXPECT_EQ(modification.Article.DateInspection, 39500);
  ASSERT_TRUE(modification.AvecCoordonnees);
  EXPECT_EQ(modification.Coordonnees.Adresse1, u"2 rue");
  EXPECT_EQ(modification.Coordonnees.TelephonePortable.Numero, u"06");
  EXPECT_NE(modification.Authentifiant.Login.GetLogin(), u"PRIS");
  EXPECT_FALSE(modification.Authentifiant.Login.GetLogin().empty());
  EXPECT_TRUE(modification.Authentifiant.MasquerMDP);

  // His own login stays; no address: the coordinates are left alone.
  TypeNetInfosProfesseurQELAvant1600 second{};
  second.Ident = 2;
  second.IdentProfesseur = professeur.Ident;
  second.IdentDisciplineRecrut = discipline.Ident;
  second.Login.SetLogin(u"jdupont");
  Lire<TypeInfosProfesseurQELLu>(
      *essai.net, ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetInfosProfesseurQELAvant1600, second, false));
  ASSERT_EQ(essai.services->FModificationsProfesseurs.size(), 2u);
  EXPECT_FALSE(essai.services->FModificationsProfesseurs[1].AvecCoordonnees);
  EXPECT_EQ(essai.services->FModificationsProfesseurs[1].Authentifiant.Login.GetLogin(), u"JDUPONT");
}

// A missing teacher and a recruitment discipline of ident 0 are reported;
// the discipline without name counts as none; a refused rewrite is
// swallowed.
TEST(NetTableTrv_InfosProfesseurQELAvantTarvik, ReferencesEtRefus) {
  TInfosProfesseurEssai essai;
  ASSERT_NE(essai.net, nullptr);
  TBaseXiTrv* base = essai.base;
  TypeNetInfosProfesseurQELAvant1600 stocke{};
  stocke.Ident = 3;
  stocke.IdentProfesseur = 999;
  TypeInfosProfesseurQELLu lu{};
  IPtr<IResultat> erreur;
  essai.net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetTousLesResultats().Length(), 2) << ArbreResultatStockage(erreur);
  EXPECT_TRUE(essai.services->FModificationsProfesseurs.empty());

  TypeProfesseur professeur;
  base->XiProfesseur()->InitialiserArticle(professeur);
  professeur.Nom = u"Roy";
  CreerLigne(*base->XiProfesseur(), professeur);
  TypeDiscipline sansNom{};
  CreerLigne(*base->XiDiscipline(), sansNom);
  stocke.IdentProfesseur = professeur.Ident;
  stocke.IdentDisciplineRecrut = sansNom.Ident;
  essai.net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_FALSE(erreur) << ArbreResultatStockage(erreur);
  ASSERT_EQ(essai.services->FModificationsProfesseurs.size(), 1u);
  EXPECT_EQ(essai.services->FModificationsProfesseurs[0].Article.NumeroDisciplineRecrut, 0u);

  essai.services->FRefus = {"ModifierProfesseur"};
  EXPECT_NO_THROW(essai.net->ConvertirDepuisNet(stocke, lu, erreur, 0));
}

}  // namespace NetTableTrv_InfosProfesseurQELAvantTarvikTest
