#include <gtest/gtest.h>

#include "foundation/Erreur.h"
#include "tables/communication/GestionNetTableLiveEdu.h"

namespace GestionNetTableLiveEduTest {

namespace {

TypeLiveEdu CompteEssai() {
  TypeLiveEdu compte{};
  compte.Ident = 7;
  compte.Email = u"élève@ecole.fr";
  compte.MotDePasse.DepuisHexa(Chaine(56, u'A'));
  compte.Guid = u"{G}";
  compte.Etat = ELE_EchecModification;
  compte.Details = u"détails";
  compte.Synchronise = false;
  return compte;
}

}  // namespace

TEST(GestionNetTableLiveEdu, LesSixChampsDansLesDeuxSens) {
  const TypeLiveEdu compte = CompteEssai();
  TypeNetLiveEdu stocke{};
  stocke.Details = u"ancien";
  IPtr<IResultat> erreur(new TErreur(u"ancienne erreur"));
  TGestionNetTableLiveEdu::SerialiserArticle(compte, stocke, erreur, 1, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(stocke.Ident, 7u);
  EXPECT_EQ(stocke.Email, u"élève@ecole.fr");
  EXPECT_EQ(stocke.MotDePasse.EnHexa(), Chaine(56, u'A'));
  EXPECT_EQ(stocke.Guid, u"{G}");
  EXPECT_EQ(stocke.Etat, ELE_EchecModification);
  EXPECT_EQ(stocke.Details, u"détails");

  TypeLiveEdu relu{};
  relu.Synchronise = true;
  TGestionNetTableLiveEdu::DeserialiserArticle(stocke, relu, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(relu.Ident, 7u);
  EXPECT_EQ(relu.Email, compte.Email);
  EXPECT_EQ(relu.MotDePasse.EnHexa(), Chaine(56, u'A'));
  EXPECT_EQ(relu.Guid, compte.Guid);
  EXPECT_EQ(relu.Etat, ELE_EchecModification);
  EXPECT_EQ(relu.Details, compte.Details);
  // Not one of the six stored fields: left alone.
  EXPECT_TRUE(relu.Synchronise);
}

TEST(GestionNetTableLiveEdu, LeStockeEstRemisAZero) {
  TypeLiveEdu compte{};
  compte.Ident = 3;
  TypeNetLiveEdu stocke{};
  stocke.Email = u"reste";
  stocke.Guid = u"reste";
  IPtr<IResultat> erreur;
  TGestionNetTableLiveEdu::SerialiserArticle(compte, stocke, erreur, 1, 0);
  EXPECT_EQ(stocke.Email, u"");
  EXPECT_EQ(stocke.Guid, u"");
  EXPECT_EQ(stocke.Ident, 3u);
}

}  // namespace GestionNetTableLiveEduTest
