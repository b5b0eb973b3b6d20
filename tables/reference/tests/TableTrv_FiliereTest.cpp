// The streams: defaults, the unique key (genre, short label), protection of
// the built-in streams and the recognition of their labels.
#include "tables/structure/TableTrv_Filiere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseNiveauxEssai.h"

namespace TableTrv_FiliereTest {

namespace {

TEST(TableTrv_Filiere, UneNouvelleFiliereEstUneFiliereDeCollegeCachee) {
  TBaseNiveauxEssai base;
  TypeFiliere filiere;
  filiere.OrigineCreation = OCF_Pre_Lycee_TerS;
  filiere.Genre = TypeGenreFiliere::Professionnel;
  filiere.Visible = Boolean(true);
  filiere.LibelleLong = u"reste";
  base.Filieres->InitialiserArticle(filiere);
  EXPECT_EQ(filiere.OrigineCreation, OCF_Utilisateur);
  EXPECT_EQ(filiere.Genre, TypeGenreFiliere::College);
  EXPECT_FALSE(filiere.Visible);
  EXPECT_TRUE(filiere.LibelleLong.empty());
}

TEST(TableTrv_Filiere, MemeLibelleCourtDansDeuxGenres) {
  TBaseNiveauxEssai base;
  const uint32_t college = base.CreerFiliere(TypeGenreFiliere::College, u"GEN");
  const uint32_t lycee = base.CreerFiliere(TypeGenreFiliere::Lycee, u"GEN");
  EXPECT_NE(college, 0u);
  EXPECT_NE(lycee, 0u);
  EXPECT_THROW(base.CreerFiliere(TypeGenreFiliere::Lycee, u"GEN"), EExceptionCreationImpossible);
  EXPECT_EQ(Utf8Niveaux(base.Filieres->GetLibelleCourt(lycee)), "GEN");
  EXPECT_EQ(Utf8Niveaux(base.Filieres->GetLibelleCourt(9)), "");
}

TEST(TableTrv_Filiere, SeulesLesFilieresDesUtilisateursChangent) {
  TBaseNiveauxEssai base;
  const uint32_t predefinie = base.CreerFiliere(TypeGenreFiliere::Lycee, u"1S", OCF_Pre_Lycee_1ereS);
  const uint32_t derniere = base.CreerFiliere(TypeGenreFiliere::Professionnel, u"AP", OCF_Pre_Pro_AutresPro);
  const uint32_t utilisateur = base.CreerFiliere(TypeGenreFiliere::College, u"ULIS");
  EXPECT_FALSE(base.Filieres->EstModifiable(predefinie));
  EXPECT_FALSE(base.Filieres->EstSupprimable(derniere));
  EXPECT_TRUE(base.Filieres->EstModifiable(utilisateur));
  EXPECT_TRUE(base.Filieres->EstSupprimable(utilisateur));
  EXPECT_FALSE(base.Filieres->EstModifiable(12));
  EXPECT_FALSE(base.Filieres->EstSupprimable(0));
  // The built-in streams are unique by origin; user streams stay out.
  EXPECT_EQ(NumerosIndexNiveaux(base.Filieres->FIndexOrigineCreation), "[1, 2]");
  EXPECT_THROW(base.CreerFiliere(TypeGenreFiliere::Lycee, u"1S bis", OCF_Pre_Lycee_1ereS),
               EExceptionCreationImpossible);
}

TEST(TableTrv_Filiere, OrigineDesLibellesDesFilieresPredefinies) {
  const struct {
    const char16_t* Libelle;
    TypeOrigineCreationFiliere Origine;
  } kCas[] = {
      {u"  1ère S  ", OCF_Pre_Lycee_1ereS},
      {u"1ÈRE s", OCF_Pre_Lycee_1ereS},
      {u"1ère SMS", OCF_Pre_Lycee_1ereSMS},
      {u"6ème", OCF_Pre_College_6eme},
      {u"Total des SEGPA", OCF_Pre_College_Segpa},
      {u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)", OCF_Pre_College_Autres},
      {u"1ère d'adaptation", OCF_Pre_Lycee_1ereAdaptation},
      {u"Terminale professionnelle (BAC PRO en 2 ans) production", OCF_Pre_Pro_TerProBacProproduction},
      {u"3ème technologique et à voie professionnelle", OCF_Pre_Pro_3emeTechno},
      {u"Autres niveaux de second cycle professionnel", OCF_Pre_Pro_AutresPro},
      {u"1ere S", OCF_Utilisateur},
      {u"Seconde", OCF_Utilisateur},
      {u"", OCF_Utilisateur},
  };
  for (const auto& c : kCas) EXPECT_EQ(TXiFiliere::OrigineDeLibelle(c.Libelle), c.Origine) << Utf8Niveaux(c.Libelle);
}

}  // namespace

}  // namespace TableTrv_FiliereTest
