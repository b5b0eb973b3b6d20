// The actors of incident files: unique names, built-in actors unique by
// origin, the school's own actors out of the origin index.
#include "tables/school-life/TableTrv_ActeurDossier.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DossiersEssai.h"

namespace TableTrv_ActeurDossierTest {

TEST(TableTrv_ActeurDossier, NomUniqueEtOriginesUniques) {
  TDossiersEssai essai;
  const uint32_t eleve = essai.CreerActeur(u"L'élève", OCAD_Expl_LEleve);
  essai.CreerActeur(u"Un professeur", OCAD_Expl_UnProfesseur);
  EXPECT_THROW(essai.CreerActeur(u"L'élève"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerActeur(u"L'ÉLÈVE"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerActeur(u"Encore l'élève", OCAD_Expl_LEleve), EExceptionCreationImpossible);
  essai.CreerActeur(u"Le surveillant");
  essai.CreerActeur(u"Un parent");
  EXPECT_EQ(essai.Acteurs->FIndexOrigineCreation->NbArticles(), 2);
  // Example actors may be changed and deleted.
  EXPECT_TRUE(essai.Acteurs->EstModifiable(eleve));
  EXPECT_TRUE(essai.Acteurs->EstSupprimable(eleve));
}

TEST(TableTrv_ActeurDossier, NouvelActeurVide) {
  TDossiersEssai essai;
  TypeActeurDossier acteur;
  acteur.Nom = u"x";
  acteur.OrigineCreation = OCAD_Expl_UnAutreEleve;
  essai.Acteurs->InitialiserArticle(acteur);
  EXPECT_TRUE(acteur.Nom.empty());
  EXPECT_EQ(acteur.OrigineCreation, OCAD_Utilisateur);
}

}  // namespace TableTrv_ActeurDossierTest
