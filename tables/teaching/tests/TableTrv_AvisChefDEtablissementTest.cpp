// The head's opinions: unique labels, built-in opinions unique by origin,
// protected once the base is prepared, the protected set outside
// transactions and emptied with the table.
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCompetencesEssai.h"

namespace TableTrv_AvisChefDEtablissementTest {

namespace {

TEST(TableTrv_AvisChefDEtablissement, AvisPredefinisProteges) {
  TBaseCompetencesEssai essai;
  const uint32_t ecole = essai.CreerAvis(u"A revoir", 1);
  essai.CreerArticlesInitiaux();
  ASSERT_EQ(essai.Avis->NbArticles(), 6u);
  const char* const libelles[] = {"Très favorable", "Favorable", "Doit faire ses preuves à l'examen",
                                  "Cas soumis au jury", "Défavorable"};
  for (int32_t i = OCACDE_TresFavorable; i <= OCACDE_Defavorable; ++i) {
    const auto origine = static_cast<TypeOrigineCreationAvisChefDEtablissement>(i);
    const uint32_t numero = essai.Avis->NumeroAvisDOrigine(origine);
    ASSERT_NE(numero, 0u) << i;
    TypeAvisChefDEtablissement avis;
    essai.Avis->LireArticle(numero, avis);
    EXPECT_EQ(VersUtf8(avis.Libelle), libelles[i - 1]);
    EXPECT_TRUE(avis.Actif);
    // Created after the school's opinion: the count plus one.
    EXPECT_EQ(avis.Ordre, i + 1);
    EXPECT_FALSE(essai.Avis->EstModifiable(numero)) << i;
    EXPECT_FALSE(essai.Avis->EstSupprimable(numero)) << i;
  }
  EXPECT_TRUE(essai.Avis->EstModifiable(ecole));
  EXPECT_TRUE(essai.Avis->EstSupprimable(ecole));
  // Preparing again finds them: nothing created, nothing repeated.
  essai.CreerArticlesInitiaux();
  EXPECT_EQ(essai.Avis->NbArticles(), 6u);
  EXPECT_EQ(essai.Avis->FArticlesProteges->Count(), 5);
  EXPECT_EQ(essai.Avis->NumeroAvisDOrigine(OCACDE_NonRempli), 0u);
}

TEST(TableTrv_AvisChefDEtablissement, AvisRetrouveParSonLibelle) {
  TBaseCompetencesEssai essai;
  // An opinion of the school that carries a built-in label becomes the
  // built-in one's row, and is protected.
  const uint32_t favorable = essai.CreerAvis(u"Favorable", 1);
  essai.CreerArticlesInitiaux();
  EXPECT_EQ(essai.Avis->NbArticles(), 5u);
  EXPECT_EQ(essai.Avis->NumeroAvisDeLibelle(u"Favorable"), favorable);
  EXPECT_FALSE(essai.Avis->EstSupprimable(favorable));
}

TEST(TableTrv_AvisChefDEtablissement, ClesUniques) {
  TBaseCompetencesEssai essai;
  essai.CreerAvis(u"Réservé", 1, OCACDE_Favorable);
  EXPECT_THROW(essai.CreerAvis(u"réservé", 2), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerAvis(u"Autre", 2, OCACDE_Favorable), EExceptionCreationImpossible);
  // School opinions are out of the origin index, and orders may repeat.
  essai.CreerAvis(u"Un", 1);
  essai.CreerAvis(u"Deux", 1);
  EXPECT_EQ(essai.Avis->NumeroAvisDeLibelle(u"Deux"), 3u);
  EXPECT_EQ(essai.Avis->NumeroAvisDeLibelle(u"Trois"), 0u);
  EXPECT_EQ(essai.Avis->FIndexOrigineCreation->NbArticles(), 1);
}

TEST(TableTrv_AvisChefDEtablissement, ProtectionHorsTransactionsEtVidage) {
  TBaseCompetencesEssai essai;
  const uint32_t avis = essai.CreerAvis(u"Un", 1);
  essai.Avis->ProtegerAvis(0);
  essai.Avis->ProtegerAvis(40);
  EXPECT_EQ(essai.Avis->FArticlesProteges->Count(), 0);
  essai.Avis->DebuterTransaction();
  const uint32_t autre = essai.CreerAvis(u"Deux", 2);
  essai.Avis->ProtegerAvis(avis);
  essai.Avis->ProtegerAvis(avis);
  essai.Avis->Rollback();
  // A rollback undoes the creation but keeps the protection.
  EXPECT_FALSE(essai.Avis->ArticleExiste(autre));
  EXPECT_TRUE(essai.Avis->FArticlesProteges->Contient(avis));
  EXPECT_FALSE(essai.Avis->EstModifiable(avis));
  EXPECT_EQ(essai.Avis->FArticlesProteges->Count(), 1);
  essai.Avis->Vider();
  EXPECT_EQ(essai.Avis->FArticlesProteges->Count(), 0);
  EXPECT_EQ(essai.Avis->NbArticles(), 0u);
}

TEST(Type_OrigineCreationAvisChefDEtablissement, Libelles) {
  const char* const attendus[] = {"Avis non rempli",    "Très favorable", "Favorable", "Doit faire ses preuves à l'examen",
                                  "Cas soumis au jury", "Défavorable"};
  for (int32_t i = 0; i < cNombreOriginesAvisChefDEtablissement; ++i)
    EXPECT_EQ(VersUtf8(LoadResString(*LibellesAvisChefDEtablissement[i])), attendus[i]);
}

}  // namespace

}  // namespace TableTrv_AvisChefDEtablissementTest
