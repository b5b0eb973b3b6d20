// The teacher functions: protection of the built-in functions by a set that
// follows the table's transactions, deletions and clearing.
#include "tables/people/TableTrv_FonctionProf.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/reference/tests/BaseNiveauxEssai.h"

namespace TableTrv_FonctionProfTest {

namespace {

using enum TypeOrigineCreationFonctionProf;

TEST(TableTrv_FonctionProf, UneNouvelleFonctionEstLArticleVide) {
  TBaseNiveauxEssai base;
  TypeFonctionProf fonction;
  fonction.OrigineCreation = OCFP_Pre_Direction;
  fonction.Libelle = u"reste";
  base.FonctionsProf->InitialiserArticle(fonction);
  EXPECT_EQ(fonction.OrigineCreation, OCFP_Utilisateur);
  EXPECT_TRUE(fonction.Libelle.empty());
}

TEST(TableTrv_FonctionProf, LesFonctionsPredefiniesSontProtegees) {
  TBaseNiveauxEssai base;
  const struct {
    TypeOrigineCreationFonctionProf Origine;
    const TResourceString* Libelle;
  } kPredefinies[] = {
      {OCFP_Pre_Enseignement, &rsFonctionProfEnseignement},   {OCFP_Pre_Direction, &rsFonctionProfDirection},
      {OCFP_Pre_Surveillant, &rsFonctionProfSurveillant},     {OCFP_Pre_Education, &rsFonctionProfEducation},
      {OCFP_Pre_Documentation, &rsFonctionProfDocumentation}, {OCFP_Pre_AssistEtr, &rsFonctionProfAssistEtr}};
  for (const auto& predefinie : kPredefinies) {
    const Chaine libelle = LoadResString(*predefinie.Libelle);
    base.FonctionsProf->AjouterArticleProtege(base.CreerFonctionProf(libelle.c_str(), predefinie.Origine));
  }
  EXPECT_EQ(NumerosIndexNiveaux(base.FonctionsProf->FIndexOrigineCreation), "[1, 2, 3, 4, 5, 6]");
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsFonctionProfSurveillant)), "SURVEILL.");
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsFonctionProfAssistEtr)), "ASSIST ETR");
  for (uint32_t numero = 1; numero <= 6; ++numero) {
    EXPECT_FALSE(base.FonctionsProf->EstModifiable(numero));
    EXPECT_FALSE(base.FonctionsProf->EstSupprimable(numero));
  }
  const uint32_t cpe = base.CreerFonctionProf(u"CPE");
  EXPECT_TRUE(base.FonctionsProf->EstModifiable(cpe));
  EXPECT_TRUE(base.FonctionsProf->EstSupprimable(cpe));
  EXPECT_THROW(base.CreerFonctionProf(u"ENSEIGNT"), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerFonctionProf(u"Autre direction", OCFP_Pre_Direction), EExceptionCreationImpossible);
}

TEST(TableTrv_FonctionProf, UneProtectionAnnuleeParRollbackDisparait) {
  TBaseNiveauxEssai base;
  const uint32_t enseignement = base.CreerFonctionProf(u"ENSEIGNT", OCFP_Pre_Enseignement);
  base.FonctionsProf->AjouterArticleProtege(enseignement);

  base.FonctionsProf->DebuterTransaction();
  const uint32_t direction = base.CreerFonctionProf(u"DIRECTION", OCFP_Pre_Direction);
  base.FonctionsProf->AjouterArticleProtege(direction);
  base.FonctionsProf->AjouterArticleProtege(enseignement);
  EXPECT_TRUE(base.FonctionsProf->EstArticleProtege(direction));
  base.FonctionsProf->Rollback();
  EXPECT_FALSE(base.FonctionsProf->EstArticleProtege(direction));
  EXPECT_TRUE(base.FonctionsProf->EstArticleProtege(enseignement));
  EXPECT_TRUE(base.FonctionsProf->EstSupprimable(direction));
}

TEST(TableTrv_FonctionProf, LaProtectionOublieLesFonctionsSupprimeesEtLeVidage) {
  TBaseNiveauxEssai base;
  const uint32_t documentation = base.CreerFonctionProf(u"DOCUMENT", OCFP_Pre_Documentation);
  const uint32_t education = base.CreerFonctionProf(u"EDUCATION", OCFP_Pre_Education);
  base.FonctionsProf->AjouterArticleProtege(documentation);
  base.FonctionsProf->AjouterArticleProtege(education);
  EXPECT_TRUE(base.FonctionsProf->Supprimer(documentation));
  EXPECT_FALSE(base.FonctionsProf->EstArticleProtege(documentation));
  // The number, given again to the next function, is not protected.
  EXPECT_EQ(base.CreerFonctionProf(u"ASSIST ETR"), documentation);
  EXPECT_TRUE(base.FonctionsProf->EstModifiable(documentation));
  base.FonctionsProf->Vider();
  EXPECT_FALSE(base.FonctionsProf->EstArticleProtege(education));
}

}  // namespace

}  // namespace TableTrv_FonctionProfTest
