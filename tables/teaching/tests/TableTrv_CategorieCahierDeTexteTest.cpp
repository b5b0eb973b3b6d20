#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/CahierDeTexteEssai.h"

namespace TableTrv_CategorieCahierDeTexteTest {

TEST(TableTrv_CategorieCahierDeTexte, NouvelleLigneDOrigineUtilisateur) {
  TCahierDeTexteEssai essai;
  TypeCategorieCahierDeTexte categorie;
  categorie.OrigineCreation = OCCCDT_Pre_TP;
  categorie.Libelle = u"x";
  essai.Categories->InitialiserArticle(categorie);
  EXPECT_EQ(categorie.OrigineCreation, OCCCDT_Utilisateur);
  EXPECT_TRUE(categorie.Libelle.empty());
}

TEST(TableTrv_CategorieCahierDeTexte, LibellesUniques) {
  TCahierDeTexteEssai essai;
  essai.CreerCategorie(u"Sortie");
  EXPECT_THROW(essai.CreerCategorie(u"Sortie"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerCategorie(u"SORTIE"), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerCategorie(u"Visite"), 0u);
}

TEST(TableTrv_CategorieCahierDeTexte, UneSeuleLignePredefinieParOrigine) {
  TCahierDeTexteEssai essai;
  essai.CreerCategorie(u"Cours", OCCCDT_Pre_Cours);
  EXPECT_THROW(essai.CreerCategorie(u"Cours bis", OCCCDT_Pre_Cours), EExceptionCreationImpossible);
  // Rows of users are outside the conditional index.
  essai.CreerCategorie(u"A");
  EXPECT_NE(essai.CreerCategorie(u"B"), 0u);
}

TEST(TableTrv_CategorieCahierDeTexte, SeulesLesCategoriesUtilisateurSontModifiables) {
  TCahierDeTexteEssai essai;
  const uint32_t predefinie = essai.CreerCategorie(u"Correction", OCCCDT_Pre_Correction);
  const uint32_t utilisateur = essai.CreerCategorie(u"Sortie");
  EXPECT_FALSE(essai.Categories->EstModifiable(predefinie));
  EXPECT_FALSE(essai.Categories->EstSupprimable(predefinie));
  EXPECT_TRUE(essai.Categories->EstModifiable(utilisateur));
  EXPECT_TRUE(essai.Categories->EstSupprimable(utilisateur));
  EXPECT_FALSE(essai.Categories->EstModifiable(999));
  EXPECT_FALSE(essai.Categories->EstSupprimable(999));
}

TEST(TableTrv_CategorieCahierDeTexte, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationCategorieCahierDeTexte origine;
  } cas[] = {
      {u"Cours", OCCCDT_Pre_Cours},
      {u"correction", OCCCDT_Pre_Correction},
      {u"Devoir sur table", OCCCDT_Pre_Devoir},
      {u"INTERROGATION ORALE", OCCCDT_Pre_Interro},
      {u" travaux dirig\u00e9s ", OCCCDT_Pre_TD},
      {u"\tTRAVAUX DIRIG\u00c9S\r\n", OCCCDT_Pre_TD},
      {u"Travaux pratiques", OCCCDT_Pre_TP},
      {u"TD", OCCCDT_Utilisateur},
      {u"Travaux diriges", OCCCDT_Utilisateur},
      {u"", OCCCDT_Utilisateur},
      {u"Cours magistral", OCCCDT_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiCategorieCahierDeTexte::OrigineCreationDeLibelle(c.libelle), c.origine)
        << VersUtf8(c.libelle);
}

}  // namespace TableTrv_CategorieCahierDeTexteTest
