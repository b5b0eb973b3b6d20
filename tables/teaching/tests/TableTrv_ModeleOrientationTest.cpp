// The layouts of the orientation statistics: the defaults of a new layout,
// built-in layouts held once and protected, labels unique, the origins of
// old stored labels and the column titles.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/forecast/TableTrv_ModeleOrientation.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_ModeleOrientationTest {

TEST(TableTrv_ModeleOrientation, NouveauModele) {
  TXiModeleOrientation table;
  TypeModeleOrientation modele;
  modele.OrigineCreation = OCMO_Pre_CSP;
  modele.TabRangCol[3] = 99;
  table.InitialiserArticle(modele);
  EXPECT_EQ(modele.OrigineCreation, OCMO_Utilisateur);
  EXPECT_TRUE(modele.Libelle.empty());
  for (int32_t colonne = 0; colonne < cNbColonnesStatOrientationClasse; ++colonne) {
    EXPECT_EQ(uint32_t{modele.TabRangCol[colonne]}, static_cast<uint32_t>(colonne) + 1);
    EXPECT_TRUE(modele.TabVisibleCol[colonne]);
  }
  const struct {
    TypeColonneStatOrientationClasse colonne;
    TypeGenreTailleColonne taille;
    int32_t largeur;
  } cas[] = {{ColStatOrientationClasseNiveau, TailleCol640X480, 50},
             {ColStatOrientationClasseNiveau, TailleCol1024X768, 80},
             {ColStatOrientationClasseNiveau, TailleColImp, 120},
             {ColStatOrientationClasseClasse, TailleCol1152X864, 112},
             {ColStatOrientationClasseNature, TailleColAutre1, 82},
             {ColStatOrientationClasseSexe, TailleCol800X600, 30},
             {ColStatOrientationClasseSexe, TailleColExp, 40},
             {ColStatOrientationClasseOptions, TailleCol1600X1200, 100},
             {ColStatOrientationClasseCycle, TailleCol1024X768, 85},
             {ColStatOrientationClasseCycle, TailleCol1280X1024, 50},
             {ColStatOrientationClasseOrigine, TailleCol1024X768, 50},
             {ColStatOrientationClasseOrigine, TailleColAutre2, 60}};
  for (const auto& c : cas)
    EXPECT_EQ(int32_t{modele.TabLargeurCol[c.colonne][c.taille]}, c.largeur) << int(c.colonne) << " " << int(c.taille);
}

TEST(TableTrv_ModeleOrientation, ModelesPredefinisProteges) {
  TOrientationsEssai essai;
  const uint32_t standard = essai.CreerModele(u"Standard", OCMO_Pre_Standard);
  const uint32_t csp = essai.CreerModele(u"CSP", OCMO_Pre_CSP);
  const uint32_t perso = essai.CreerModele(u"Mon modèle");
  const uint32_t perso2 = essai.CreerModele(u"Autre modèle");
  EXPECT_THROW(essai.CreerModele(u"Standard bis", OCMO_Pre_Standard), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerModele(u"MON MODÈLE"), EExceptionCreationImpossible);
  TXiModeleOrientation& t = *essai.Modeles;
  EXPECT_FALSE(t.EstSupprimable(standard));
  EXPECT_FALSE(t.EstModifiable(csp));
  EXPECT_TRUE(t.EstSupprimable(perso));
  EXPECT_TRUE(t.EstModifiable(perso2));
  EXPECT_FALSE(t.EstModifiable(99));
  EXPECT_FALSE(t.EstSupprimable(0));
}

TEST(TableTrv_ModeleOrientation, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationModeleOrientation origine;
  } cas[] = {{u"Standard", OCMO_Pre_Standard}, {u"  sTANDARD ", OCMO_Pre_Standard}, {u"csp", OCMO_Pre_CSP},
             {u"Secteur", OCMO_Pre_Secteur},   {u"Standards", OCMO_Utilisateur},    {u"", OCMO_Utilisateur}};
  for (const auto& c : cas) EXPECT_EQ(TXiModeleOrientation::OrigineCreationDeLibelle(c.libelle), c.origine);
}

TEST(TableTrv_ModeleOrientation, TitresColonnes) {
  EXPECT_EQ(TitresColonnesOrientation(ColStatOrientationClasseNiveau), u"Niveau");
  EXPECT_EQ(TitresColonnesOrientation(ColStatOrientationClasseSpecialite), u"Spécialité");
  EXPECT_EQ(TitresColonnesOrientation(ColStatOrientationClasseEleve), u"Elève");
  EXPECT_EQ(TitresColonnesOrientation(ColStatOrientationClasseEtablissementOrigine), u"Dernier étab fréq");
  EXPECT_EQ(TitresColonnesOrientation(ColStatOrientationClasseSecteurDActivite), u"Secteur Activité");
  EXPECT_EQ(TitresColonnesOrientation(ColStatOrientationClasseEtablissement), u"Etab Accueil");
  EXPECT_EQ(TitresColonnesOrientation(ColStatOrientationClasseOrigine), u"Origine");
  EXPECT_TRUE(TitresColonnesOrientation(static_cast<TypeColonneStatOrientationClasse>(15)).empty());
}

}  // namespace TableTrv_ModeleOrientationTest
