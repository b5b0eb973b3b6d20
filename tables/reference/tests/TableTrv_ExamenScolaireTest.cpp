// The exam series: the unique code and long label pair, the origin index of
// the built-in series, their protection (outside the transactions, emptied
// with the table) and the finders by origin.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/marks/UtilitaireTrv_DefinitionBrevet.h"
#include "tables/reference/tests/BaseMatieresEssai.h"

namespace TableTrv_ExamenScolaireTest {

namespace {

TEST(TableTrv_ExamenScolaire, ValeursDUnNouvelArticle) {
  TBaseMatieresEssai base;
  TypeExamenScolaire examen;
  examen.OrigineCreation = OCES_Pre_BrevetST;
  examen.LibelleOption = u"reste";
  base.Examens->InitialiserArticle(examen);
  EXPECT_EQ(examen.OrigineCreation, OCES_Utilisateur);
  EXPECT_TRUE(examen.Abreviation.empty());
  EXPECT_TRUE(examen.LibelleCourt.empty());
  EXPECT_TRUE(examen.LibelleLong.empty());
  EXPECT_TRUE(examen.LibelleOption.empty());
}

TEST(TableTrv_ExamenScolaire, AbreviationEtLibelleLongUniques) {
  TBaseMatieresEssai base;
  const uint32_t latin = base.CreerExamen(u"SC-LV2", u"collège, option LV2, option facultative Latin");
  const uint32_t grec = base.CreerExamen(u"SC-LV2", u"collège, option LV2, option facultative Grec");
  EXPECT_NE(latin, grec);
  EXPECT_THROW(base.CreerExamen(u"SC-LV2", u"collège, option LV2, option facultative Grec"),
               EExceptionCreationImpossible);
}

TEST(TableTrv_ExamenScolaire, SeriesIntegreesProtegees) {
  TBaseMatieresEssai base;
  const uint32_t perso = base.CreerExamen(u"PERSO", u"série de l'établissement");
  base.CreerArticlesInitiaux();
  EXPECT_EQ(base.Examens->NbArticles(), 21u);
  EXPECT_EQ(base.Examens->FArticlesProteges->Count(), 20);
  EXPECT_EQ(base.Examens->FIndexOrigineCreation->NbArticles(), 20);
  const uint32_t st = base.Examens->NumeroExamenDeOrigine(OCES_Pre_BrevetST);
  ASSERT_NE(st, 0u);
  TypeExamenScolaire examen;
  base.Examens->LireArticle(st, examen);
  EXPECT_EQ(Utf8Matieres(examen.Abreviation), "ST");
  EXPECT_EQ(Utf8Matieres(examen.LibelleCourt), "technologique, sans option");
  EXPECT_EQ(Utf8Matieres(examen.LibelleOption), "");
  EXPECT_FALSE(base.Examens->EstModifiable(st));
  EXPECT_FALSE(base.Examens->EstSupprimable(st));
  EXPECT_TRUE(base.Examens->EstModifiable(perso));
  EXPECT_TRUE(base.Examens->EstSupprimable(perso));
  // A second pass finds the series again.
  base.CreerArticlesInitiaux();
  EXPECT_EQ(base.Examens->NbArticles(), 21u);
}

TEST(TableTrv_ExamenScolaire, UneSeuleSerieParOrigine) {
  TBaseMatieresEssai base;
  base.CreerExamen(u"ST", u"technologique", OCES_Pre_BrevetST);
  EXPECT_THROW(base.CreerExamen(u"ST", u"technologique bis", OCES_Pre_BrevetST), EExceptionCreationImpossible);
  // Outside 1 to 20 the origin does not make a row built in.
  base.CreerExamen(u"X", u"x", static_cast<TypeOrigineCreationExamenScolaire>(21));
  base.CreerExamen(u"Y", u"y", static_cast<TypeOrigineCreationExamenScolaire>(21));
  EXPECT_EQ(base.Examens->FIndexOrigineCreation->NbArticles(), 1);
}

TEST(TableTrv_ExamenScolaire, NumeroExamenDeOrigine) {
  TBaseMatieresEssai base;
  base.CreerExamen(u"PERSO", u"perso");
  base.CreerExamen(u"X", u"x", static_cast<TypeOrigineCreationExamenScolaire>(21));
  EXPECT_EQ(base.Examens->NumeroExamenDeOrigine(OCES_Utilisateur), 0u);
  EXPECT_EQ(base.Examens->GetExamenSCLV2HistoireDesArts(), 0u);
  base.CreerArticlesInitiaux();
  EXPECT_EQ(base.Examens->NumeroExamenDeOrigine(OCES_Utilisateur), 0u);
  EXPECT_EQ(base.Examens->NumeroExamenDeOrigine(static_cast<TypeOrigineCreationExamenScolaire>(21)), 0u);
  EXPECT_EQ(base.Examens->NumeroExamenDeOrigine(static_cast<TypeOrigineCreationExamenScolaire>(255)), 0u);

  TypeExamenScolaire examen;
  base.Examens->LireArticle(base.Examens->GetExamenSCLV2HistoireDesArts(), examen);
  EXPECT_EQ(examen.OrigineCreation, OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS);
  EXPECT_EQ(Utf8Matieres(examen.LibelleOption), "Option facultative Histoire des Arts");
  base.Examens->LireArticle(base.Examens->GetExamenSCDPROHistoireDesArts(), examen);
  EXPECT_EQ(examen.OrigineCreation, OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
  EXPECT_EQ(Utf8Matieres(examen.Abreviation), "SC DP6");
}

TEST(TableTrv_ExamenScolaire, ProtectionHorsTransactionsEtVidee) {
  TBaseMatieresEssai base;
  const uint32_t perso = base.CreerExamen(u"PERSO", u"perso");
  base.Examens->DebuterTransaction();
  base.CreerExamen(u"AUTRE", u"autre");
  base.Examens->AjouterArticleProtege(perso);
  base.Examens->Rollback();
  EXPECT_FALSE(base.Examens->EstModifiable(perso));
  base.CreerArticlesInitiaux();
  base.Examens->Vider();
  EXPECT_EQ(base.Examens->FArticlesProteges->Count(), 0);
  EXPECT_TRUE(base.Examens->EstModifiable(perso));
  EXPECT_TRUE(base.Examens->EstSupprimable(1));
}

}  // namespace

}  // namespace TableTrv_ExamenScolaireTest
