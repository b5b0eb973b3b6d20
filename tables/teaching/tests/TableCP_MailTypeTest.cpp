// The mail templates: a name unique within its category, and the category
// stored by its ordinal.
#include "tables/communication/TableCP_MailType.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "tables/communication/TableTrv_MailType.h"

namespace TableCP_MailTypeTest {

namespace {

uint32_t CreerModele(TXiMailType& AModeles, TypeCategorieModeleMail ACategorie, const char16_t* ALibelle) {
  TypeMailTypeCP modele;
  AModeles.InitialiserArticle(modele);
  modele._Categorie = TableTrv_MailType::CategorieModeleMailEnEntier(ACategorie);
  modele.Libelle = ALibelle;
  modele.Objet = u"Objet";
  return AModeles.Creer(modele);
}

}  // namespace

TEST(TableCP_MailType, NouveauModeleVide) {
  TXiMailType modeles;
  TypeMailTypeCP modele;
  modele._Categorie = 3;
  modele.Libelle = u"x";
  modele._OptionsVisibilite = 5;
  modeles.InitialiserArticle(modele);
  EXPECT_EQ(modele._Categorie, 0);
  EXPECT_EQ(modele._OrigineCreation, static_cast<int32_t>(OCMT_Utilisateur));
  EXPECT_TRUE(modele.Libelle.empty());
  EXPECT_EQ(modele._OptionsVisibilite, 0u);
  EXPECT_TRUE(modele.ProduitsUtilisateurs.EstVide());
}

TEST(TableCP_MailType, LibelleUniqueParCategorie) {
  TXiMailType modeles;
  const uint32_t cours = CreerModele(modeles, CMM_FicheCours, u"Rappel");
  EXPECT_NE(cours, 0u);
  EXPECT_THROW(CreerModele(modeles, CMM_FicheCours, u"RAPPEL"), EExceptionCreationImpossible);
  EXPECT_NE(CreerModele(modeles, CMM_FicheConseils, u"Rappel"), 0u);
  TypeMailTypeCP lu;
  modeles.LireArticle(cours, lu);
  EXPECT_EQ(lu.Objet, u"Objet");
  EXPECT_TRUE(modeles.EstModifiable(cours));
  EXPECT_TRUE(modeles.EstSupprimable(cours));
}

TEST(TableCP_MailType, CategorieEnEntier) {
  EXPECT_EQ(TableTrv_MailType::CategorieModeleMailEnEntier(CMM_FicheCours), 0);
  EXPECT_EQ(TableTrv_MailType::CategorieModeleMailEnEntier(CMM_FicheAbsences), 1);
  EXPECT_EQ(TableTrv_MailType::CategorieModeleMailEnEntier(CMM_Divers), 3);
  EXPECT_THROW(TableTrv_MailType::CategorieModeleMailEnEntier(static_cast<TypeCategorieModeleMail>(4)), ERangeError);
}

}  // namespace TableCP_MailTypeTest
