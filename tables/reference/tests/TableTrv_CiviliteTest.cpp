// The civilities: defaults, protection of the built-in civilities, the
// accent-insensitive finder and the recognition of the built-in civilities
// of older products.
#include "tables/people/TableTrv_Civilite.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/reference/tests/BaseNiveauxEssai.h"

namespace TableTrv_CiviliteTest {

namespace {

TEST(TableTrv_Civilite, UneNouvelleCiviliteEstHorsDeLIndexDesOrigines) {
  TBaseNiveauxEssai base;
  TypeCivilite civilite;
  civilite.OrigineCreation = OCC_Pre_Madame;
  civilite.Nom = u"reste";
  base.Civilites->InitialiserArticle(civilite);
  EXPECT_EQ(civilite.OrigineCreation, OCC_Utilisateur);
  EXPECT_TRUE(civilite.Nom.empty());
  civilite.Nom = u"Dr";
  EXPECT_EQ(base.Civilites->Creer(civilite), 1u);
  EXPECT_EQ(NumerosIndexNiveaux(base.Civilites->FIndexOrigineCreation), "[]");
  EXPECT_TRUE(base.Civilites->EstModifiable(1));
}

TEST(TableTrv_Civilite, LesCivilitesPredefiniesSontProtegeesJusquAuVidage) {
  TBaseNiveauxEssai base;
  base.CreerCivilitesPredefinies();
  EXPECT_EQ(NumerosIndexNiveaux(base.Civilites->FIndexOrigineCreation), "[1, 2, 3, 4]");
  EXPECT_EQ(base.Civilites->NumeroCiviliteDeNomExact(u"M. et Mme"), 4u);
  for (uint32_t numero = 1; numero <= 4; ++numero) {
    EXPECT_FALSE(base.Civilites->EstModifiable(numero));
    EXPECT_FALSE(base.Civilites->EstSupprimable(numero));
  }
  const uint32_t docteur = base.CreerCivilite(u"Dr");
  EXPECT_TRUE(base.Civilites->EstSupprimable(docteur));
  EXPECT_THROW(base.CreerCivilite(u"Mme"), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerCivilite(u"Madame", OCC_Pre_Madame), EExceptionCreationImpossible);

  base.Civilites->Vider();
  EXPECT_EQ(base.Civilites->FArticlesProteges->Count(), 0);
  EXPECT_TRUE(base.Civilites->EstModifiable(1));
  EXPECT_TRUE(base.Civilites->EstSupprimable(4));
}

TEST(TableTrv_Civilite, LaProtectionEchappeAuxTransactionsEtAuxSuppressions) {
  TBaseNiveauxEssai base;
  base.Civilites->DebuterTransaction();
  const uint32_t monsieur = base.CreerCivilite(u"M.", OCC_Pre_Monsieur);
  base.Civilites->AjouterArticleProtege(monsieur);
  base.Civilites->Rollback();
  EXPECT_EQ(base.Civilites->NbArticles(), 0u);
  EXPECT_FALSE(base.Civilites->EstSupprimable(monsieur));

  const uint32_t madame = base.CreerCivilite(u"Mme", OCC_Pre_Madame);
  base.Civilites->AjouterArticleProtege(madame);
  EXPECT_TRUE(base.Civilites->Supprimer(madame));
  EXPECT_FALSE(base.Civilites->EstModifiable(madame));
}

TEST(TableTrv_Civilite, TrouveUneCiviliteSansTenirCompteDesAccents) {
  TBaseNiveauxEssai base;
  const uint32_t mere = base.CreerCivilite(u"Mère");
  base.CreerCivilite(u"Mlle");
  EXPECT_EQ(base.Civilites->NumeroCiviliteDeNom(u"Mere", true), mere);
  EXPECT_EQ(base.Civilites->NumeroCiviliteDeNom(u" MÈRE ", true), mere);
  EXPECT_EQ(base.Civilites->NumeroCiviliteDeNom(u"Mere", false), 0u);
  EXPECT_EQ(base.Civilites->NumeroCiviliteDeNom(u"Mère", false), mere);
  EXPECT_EQ(base.Civilites->NumeroCiviliteDeNomExact(u"Mère"), mere);
  // The first civility at or after the key is "Mlle": another name.
  EXPECT_EQ(base.Civilites->NumeroCiviliteDeNom(u"Mes", true), 0u);
  // Nothing at or after the key.
  EXPECT_EQ(base.Civilites->NumeroCiviliteDeNom(u"Zorro", true), 0u);
}

TEST(TableTrv_Civilite, UneCiviliteRenseigneeAUnNomNonBlanc) {
  TBaseNiveauxEssai base;
  const uint32_t blanche = base.CreerCivilite(u"  ");
  const uint32_t vide = base.CreerCivilite(u"");
  const uint32_t monsieur = base.CreerCivilite(u"M.");
  EXPECT_FALSE(base.Civilites->EstCiviliteRenseignee(blanche));
  EXPECT_FALSE(base.Civilites->EstCiviliteRenseignee(vide));
  EXPECT_TRUE(base.Civilites->EstCiviliteRenseignee(monsieur));
  EXPECT_FALSE(base.Civilites->EstCiviliteRenseignee(0));
  EXPECT_FALSE(base.Civilites->EstCiviliteRenseignee(10));
}

TEST(TableTrv_Civilite, OrigineDesCivilitesDesProduitsAnterieurs) {
  const struct {
    const char16_t* Nom;
    TypeProduitMorvaneKelsa Produit;
    TypeOrigineCreationCivilite Origine;
  } kCas[] = {
      {u"  mme ", PMK_VIRAMEL, OCC_Pre_Madame},
      {u"M.", PMK_QEL, OCC_Pre_Monsieur},
      {u"MLLE", PMK_VIRAMEL, OCC_Pre_Mademoiselle},
      {u"M. et Mme", PMK_VIRAMEL, OCC_Pre_MonsieurMadame},
      {u"M. et Mme", PMK_QEL, OCC_Utilisateur},
      {u"M,Mme", PMK_QEL, OCC_Pre_MonsieurMadame},
      {u"M,Mme", PMK_VIRAMEL, OCC_Utilisateur},
      {u"M. et Mme", PMK_TARVIK, OCC_Utilisateur},
      {u"Mr", PMK_QEL, OCC_Utilisateur},
      {u"Madame", PMK_VIRAMEL, OCC_Utilisateur},
      {u"", PMK_VIRAMEL, OCC_Utilisateur},
  };
  for (const auto& c : kCas)
    EXPECT_EQ(TXiCivilite::OrigineDeNom(c.Nom, c.Produit), c.Origine) << Utf8Niveaux(c.Nom) << " " << c.Produit;
}

TEST(TableTrv_Civilite, LesLibellesPredefinisSontDesTextesTraduits) {
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsCiviliteMonsieur)), "M.");
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsCiviliteMademoiselle)), "Mlle");
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsCiviliteMadame)), "Mme");
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsCiviliteMonsieurMadame)), "M. et Mme");
}

}  // namespace

}  // namespace TableTrv_CiviliteTest
