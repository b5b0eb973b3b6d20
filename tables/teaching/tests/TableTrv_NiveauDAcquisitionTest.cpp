// The acquisition levels: unique orders and labels, the built-in levels
// unique by origin, the defaults of a new level, the Modifiable flag and
// the finders of origin, kinds of results, labels and abbreviations.
#include "tables/marks/TableTrv_NiveauDAcquisition.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCompetencesEssai.h"

namespace TableTrv_NiveauDAcquisitionTest {

namespace {

TEST(TableTrv_NiveauDAcquisition, NouveauNiveau) {
  TBaseCompetencesEssai essai;
  TypeNiveauDAcquisition niveau;
  niveau.Ordre = 4;
  niveau.Couleur = 12;
  essai.Niveaux->InitialiserArticle(niveau);
  EXPECT_EQ(niveau.OrigineCreation, OCNDA_Utilisateur);
  EXPECT_TRUE(niveau.ActifPour.EstVide());
  EXPECT_TRUE(niveau.Modifiable);
  EXPECT_EQ(niveau.Ordre, 0);
  EXPECT_EQ(niveau.Couleur, 0);
  const uint32_t numero = essai.CreerNiveau(u"Maîtrise", 1);
  EXPECT_TRUE(essai.Niveaux->EstModifiable(numero));
  EXPECT_FALSE(essai.Niveaux->EstActifPourEvaluation(numero));
  EXPECT_FALSE(essai.Niveaux->EstActifPourItem(numero));
  EXPECT_FALSE(essai.Niveaux->EstActifPourCompetence(numero));
  EXPECT_EQ(essai.Niveaux->FIndexOrigineCreation->NbArticles(), 0);
}

TEST(TableTrv_NiveauDAcquisition, NiveauxDeLEtablissement) {
  TBaseCompetencesEssai essai;
  essai.CreerNiveau(u"Un", 1);
  essai.CreerNiveau(u"Deux", 2);
  // School levels may coexist but still differ in order and label.
  EXPECT_THROW(essai.CreerNiveau(u"Trois", 2), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerNiveau(u"DEUX", 3), EExceptionCreationImpossible);
  EXPECT_EQ(essai.Niveaux->NumeroNiveauDOrigine(OCNDA_Utilisateur), 0u);
  EXPECT_EQ(essai.Niveaux->NbArticles(), 2u);
}

TEST(TableTrv_NiveauDAcquisition, NiveauxPredefinis) {
  TBaseCompetencesEssai essai;
  essai.CreerArticlesInitiaux();
  ASSERT_EQ(essai.Niveaux->NbArticles(), 8u);
  const struct {
    TypeOrigineCreationNiveauDAcquisition origine;
    const char* libelle;
    const char* abreviation;
    int32_t couleur;
    bool evaluation, item, competence, modifiable;
  } cas[] = {
      {OCNDA_Expert, "Expert", "A+", 0x008000, true, false, false, true},
      {OCNDA_Acquis, "Acquis", "A", 0x008000, true, true, true, false},
      {OCNDA_PresqueAcquis, "Presque acquis", "B", 0x008000, true, false, false, true},
      {OCNDA_EnCoursAcquisition, "En cours d'acquisition", "C", 0x00FFFF, true, false, false, true},
      {OCNDA_DebutAcquisition, "Début d'acquisition", "D", 0x00FFFF, true, false, false, true},
      {OCNDA_NonAcquis, "Non acquis", "N", 0x0000FF, true, true, true, false},
      {OCNDA_Absent, "Absent", "Abs", 0xFFFFFF, true, true, true, false},
      {OCNDA_NonEvalue, "Non évalué", "Ne", 0xFFFFFF, false, false, true, false},
  };
  for (const auto& k : cas) {
    const uint32_t numero = essai.Niveaux->NumeroNiveauDOrigine(k.origine);
    ASSERT_NE(numero, 0u) << k.libelle;
    TypeNiveauDAcquisition niveau;
    essai.Niveaux->LireArticle(numero, niveau);
    EXPECT_EQ(niveau.Ordre, static_cast<int32_t>(k.origine)) << k.libelle;
    EXPECT_EQ(niveau.Couleur, k.couleur) << k.libelle;
    EXPECT_EQ(VersUtf8(essai.Niveaux->LibelleNiveau(numero)), k.libelle);
    EXPECT_EQ(VersUtf8(essai.Niveaux->AbreviationNiveau(numero)), k.abreviation) << k.libelle;
    EXPECT_EQ(essai.Niveaux->OrigineCreationDeNiveau(numero), k.origine) << k.libelle;
    EXPECT_EQ(essai.Niveaux->EstActifPourEvaluation(numero), k.evaluation) << k.libelle;
    EXPECT_EQ(essai.Niveaux->EstActifPourItem(numero), k.item) << k.libelle;
    EXPECT_EQ(essai.Niveaux->EstActifPourCompetence(numero), k.competence) << k.libelle;
    EXPECT_EQ(essai.Niveaux->EstModifiable(numero), k.modifiable) << k.libelle;
    EXPECT_TRUE(essai.Niveaux->EstSupprimable(numero)) << k.libelle;
  }
  EXPECT_EQ(essai.Niveaux->NumeroNiveauAcquis(), essai.Niveaux->NumeroNiveauDOrigine(OCNDA_Acquis));
  // Preparing the base again creates nothing more.
  essai.CreerArticlesInitiaux();
  EXPECT_EQ(essai.Niveaux->NbArticles(), 8u);
  // A second built-in level of the same origin is refused.
  TypeNiveauDAcquisition doublon;
  essai.Niveaux->InitialiserArticle(doublon);
  doublon.OrigineCreation = OCNDA_Absent;
  doublon.Libelle = u"Absent bis";
  doublon.Ordre = 20;
  EXPECT_THROW(essai.Niveaux->Creer(doublon), EExceptionCreationImpossible);
}

TEST(TableTrv_NiveauDAcquisition, PredefiniSauteQuandLibellePris) {
  TBaseCompetencesEssai essai;
  const uint32_t ecole = essai.CreerNiveau(u"Acquis", 40);
  essai.CreerArticlesInitiaux();
  EXPECT_EQ(essai.Niveaux->NbArticles(), 8u);
  EXPECT_EQ(essai.Niveaux->NumeroNiveauDOrigine(OCNDA_Acquis), 0u);
  EXPECT_EQ(essai.Niveaux->OrigineCreationDeNiveau(ecole), OCNDA_Utilisateur);
  EXPECT_FALSE(essai.Niveaux->EstAcquis(ecole));
}

TEST(TableTrv_NiveauDAcquisition, AcquisEtNiveauxAbsents) {
  TBaseCompetencesEssai essai;
  essai.CreerArticlesInitiaux();
  const uint32_t ecole = essai.CreerNiveau(u"Maîtrise", 30);
  EXPECT_TRUE(essai.Niveaux->EstAcquis(essai.Niveaux->NumeroNiveauDOrigine(OCNDA_Expert)));
  EXPECT_TRUE(essai.Niveaux->EstAcquis(essai.Niveaux->NumeroNiveauDOrigine(OCNDA_Acquis)));
  EXPECT_FALSE(essai.Niveaux->EstAcquis(essai.Niveaux->NumeroNiveauDOrigine(OCNDA_PresqueAcquis)));
  EXPECT_FALSE(essai.Niveaux->EstAcquis(ecole));
  EXPECT_FALSE(essai.Niveaux->EstAcquis(0));
  EXPECT_FALSE(essai.Niveaux->EstAcquis(99));
  EXPECT_EQ(essai.Niveaux->OrigineCreationDeNiveau(99), OCNDA_Utilisateur);
  EXPECT_TRUE(essai.Niveaux->GetActifPour(99).EstVide());
  EXPECT_FALSE(essai.Niveaux->EstModifiable(99));
  EXPECT_FALSE(essai.Niveaux->EstModifiable(0));
  EXPECT_EQ(essai.Niveaux->LibelleNiveau(99), u"");
  EXPECT_EQ(essai.Niveaux->AbreviationNiveau(0), u"");
}

TEST(TableTrv_NiveauDAcquisition, NiveauxParOrdre) {
  TBaseCompetencesEssai essai;
  const uint32_t trois = essai.CreerNiveau(u"Trois", 3);
  const uint32_t un = essai.CreerNiveau(u"Un", -1);
  const uint32_t deux = essai.CreerNiveau(u"Deux", 2);
  EXPECT_EQ(NumerosCompetences(essai.Niveaux->GetNumerosNiveauxParOrdre()),
            NumerosCompetences(TCardinalDynArray{un, deux, trois}));
}

TEST(TableTrv_NiveauDAcquisition, ActifPourSurUnOctet) {
  TypeChoixValidationCompetence choix{tGVC_Item, tGVC_Competence};
  EXPECT_EQ(choix.FOctets[0], 0b110);
  EXPECT_EQ(TypeInfo_TypeChoixValidationCompetence.Taille, 1);
}

}  // namespace

}  // namespace TableTrv_NiveauDAcquisitionTest
