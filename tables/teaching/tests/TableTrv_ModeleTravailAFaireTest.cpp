// The homework models: unique labels per teacher, the conditional index and
// the protection of the built-in models, the models of a teacher with the
// common ones, and the origin of a label of an older stored format.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"
#include "tables/teaching/tests/ProgressionsEssai.h"

namespace TableTrv_ModeleTravailAFaireTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_ModeleTravailAFaire, LibellesUniquesParProfesseur) {
  TProgressionsEssai essai;
  const uint32_t professeur = essai.Pr.CreerProfesseur(u"Blanc", u"Marc");
  essai.CreerModele(0, u"Lire le chapitre");
  EXPECT_NE(essai.CreerModele(professeur, u"Lire le chapitre"), 0u);
  EXPECT_THROW(essai.CreerModele(professeur, u"Lire le chapitre"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerModele(professeur + 100, u"Autre"), EExceptionReferencementInvalide);
}

TEST(TableTrv_ModeleTravailAFaire, ModelesIntegres) {
  TProgressionsEssai essai;
  TypeModeleTravailAFaire modele;
  modele.OrigineCreation = OCMTAF_Pre_Chapitre;
  modele.GenreTAF = G2_AFaire;
  essai.Modeles->InitialiserArticle(modele);
  EXPECT_EQ(modele.OrigineCreation, OCMTAF_Utilisateur);
  EXPECT_EQ(modele.GenreTAF, G0_Tous);

  const uint32_t chapitre = essai.CreerModele(0, u"Chapitre", OCMTAF_Pre_Chapitre);
  const uint32_t utilisateur = essai.CreerModele(0, u"Mon mod\u00e8le");
  EXPECT_EQ(TexteNumerosIndexEssai(essai.Modeles->FIndexOrigineCreation), TexteNumerosEssai({chapitre}));
  EXPECT_THROW(essai.CreerModele(0, u"Chapitre bis", OCMTAF_Pre_Chapitre), EExceptionCreationImpossible);
  EXPECT_FALSE(essai.Modeles->EstSupprimable(chapitre));
  EXPECT_FALSE(essai.Modeles->EstModifiable(chapitre));
  EXPECT_TRUE(essai.Modeles->EstSupprimable(utilisateur));
  EXPECT_TRUE(essai.Modeles->EstModifiable(utilisateur));
  EXPECT_FALSE(essai.Modeles->EstSupprimable(999));
  EXPECT_FALSE(essai.Modeles->EstModifiable(0));
}

TEST(TableTrv_ModeleTravailAFaire, ModelesDeProfesseurEtCommuns) {
  TProgressionsEssai essai;
  const uint32_t professeur = essai.Pr.CreerProfesseur(u"Blanc", u"Marc");
  const uint32_t sansModele = essai.Pr.CreerProfesseur(u"Noir", u"Lise");
  const uint32_t communB = essai.CreerModele(0, u"B");
  const uint32_t propreA = essai.CreerModele(professeur, u"A");
  const uint32_t communA = essai.CreerModele(0, u"A");
  const uint32_t propreC = essai.CreerModele(professeur, u"C");
  EXPECT_EQ(Vecteur(essai.Modeles->NumerosModelesDeProfesseur(0)), (V{communA, communB}));
  EXPECT_EQ(Vecteur(essai.Modeles->NumerosModelesDeProfesseur(professeur)), (V{propreA, propreC}));
  EXPECT_EQ(Vecteur(essai.Modeles->NumerosModelesDeProfesseurEtCommuns(professeur)),
            (V{communB, propreA, communA, propreC}));
  EXPECT_EQ(Vecteur(essai.Modeles->NumerosModelesDeProfesseurEtCommuns(sansModele)), (V{communB, communA}));
  EXPECT_EQ(Vecteur(essai.Modeles->NumerosModelesDeProfesseurEtCommuns(0)), (V{communB, communA}));
}

TEST(TableTrv_ModeleTravailAFaire, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationModeleTravailAFaire origine;
  } cas[] = {
      {u"Le\u00e7on du jour", OCMTAF_Pre_LeconDuJour},
      {u"LE\u00c7ON DU JOUR", OCMTAF_Pre_LeconDuJour},
      {u"R\u00e9visions", OCMTAF_Pre_Revision},
      {u"chapitre", OCMTAF_Pre_Chapitre},
      {u"Exercices n\u00b0", OCMTAF_Pre_Exercices},
      {u"R\u00c9DACTION", OCMTAF_Pre_Redaction},
      // Not trimmed.
      {u"chapitre ", OCMTAF_Utilisateur},
      {u" Chapitre", OCMTAF_Utilisateur},
      // Accents count.
      {u"Revisions", OCMTAF_Utilisateur},
      {u"", OCMTAF_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiModeleTravailAFaire::OrigineCreationDeLibelle(c.libelle), c.origine) << VersUtf8(c.libelle);
}

}  // namespace TableTrv_ModeleTravailAFaireTest
