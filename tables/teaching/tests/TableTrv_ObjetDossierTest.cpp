// The objects of incident files: labels unique within a category, built-in
// objects unique by origin, white by default, the protected letter-sending
// object, the objects of a category and the mandatory-file test.
#include "tables/school-life/TableTrv_ObjetDossier.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DossiersEssai.h"

namespace TableTrv_ObjetDossierTest {

TEST(TableTrv_ObjetDossier, LibelleUniqueParCategorie) {
  TDossiersEssai essai;
  essai.CreerObjet(u"Accident", CD_Sante, OCOD_Expl_Sante_Accident);
  essai.CreerObjet(u"Accident", CD_Social);
  EXPECT_THROW(essai.CreerObjet(u"Accident", CD_Sante), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerObjet(u"Chute", CD_Sante, OCOD_Expl_Sante_Accident), EExceptionCreationImpossible);
  essai.CreerObjet(u"Retard répété", CD_Comportement);
  EXPECT_EQ(essai.Objets->FIndexOrigineCreation->NbArticles(), 1);
}

TEST(TableTrv_ObjetDossier, NouvelObjetBlanc) {
  TDossiersEssai essai;
  TypeObjetDossier objet;
  objet.Libelle = u"x";
  objet.DossierObligatoire = true;
  objet.GenreCategorieDossier = CD_Stage;
  essai.Objets->InitialiserArticle(objet);
  EXPECT_EQ(objet.Couleur, 0x00FFFFFF);
  EXPECT_TRUE(objet.Libelle.empty());
  EXPECT_FALSE(objet.DossierObligatoire);
  EXPECT_EQ(objet.GenreCategorieDossier, CD_Comportement);
  EXPECT_EQ(objet.OrigineCreation, OCOD_Utilisateur);
}

TEST(TableTrv_ObjetDossier, EnvoiCourrierProtegeJusquAuVidage) {
  TDossiersEssai essai;
  TXiObjetDossier& objets = *essai.Objets;
  const uint32_t courrier = essai.CreerObjet(u"Envoi de courrier", CD_Stage, OCOD_Pre_Stage_EnvoieCourrier);
  const uint32_t fax = essai.CreerObjet(u"Envoi de fax", CD_Stage, OCOD_Expl_Stage_EnvoiFax);
  const uint32_t propre = essai.CreerObjet(u"Bagarre", CD_Comportement);
  EXPECT_EQ(objets.NumeroObjetEnvoiCourrier(), 0u);
  objets.SetNumeroObjetEnvoiCourrier(courrier);
  EXPECT_EQ(objets.NumeroObjetEnvoiCourrier(), courrier);
  EXPECT_FALSE(objets.EstModifiable(courrier));
  EXPECT_FALSE(objets.EstSupprimable(courrier));
  for (uint32_t numero : {fax, propre}) {
    EXPECT_TRUE(objets.EstModifiable(numero)) << numero;
    EXPECT_TRUE(objets.EstSupprimable(numero)) << numero;
  }
  objets.Vider();
  EXPECT_EQ(objets.NumeroObjetEnvoiCourrier(), 0u);
  const uint32_t nouveau = essai.CreerObjet(u"Envoi de courrier", CD_Stage, OCOD_Pre_Stage_EnvoieCourrier);
  EXPECT_TRUE(objets.EstModifiable(nouveau));
  EXPECT_TRUE(objets.EstSupprimable(nouveau));
}

TEST(TableTrv_ObjetDossier, ObjetsDeCategorieEtDossierObligatoire) {
  TDossiersEssai essai;
  const uint32_t insulte =
      essai.CreerObjet(u"Insulte", CD_Comportement, OCOD_Expl_Comportement_Insulte, true);
  const uint32_t degradation = essai.CreerObjet(u"Dégradation", CD_Comportement);
  const uint32_t maladie = essai.CreerObjet(u"Maladie", CD_Sante);
  EXPECT_EQ(VecteurDossiers(essai.Objets->NumerosObjetsDeCategorie(CD_Comportement)),
            (std::vector<uint32_t>{degradation, insulte}));
  EXPECT_EQ(VecteurDossiers(essai.Objets->NumerosObjetsDeCategorie(CD_Sante)), (std::vector<uint32_t>{maladie}));
  EXPECT_TRUE(VecteurDossiers(essai.Objets->NumerosObjetsDeCategorie(CD_Aucun)).empty());
  EXPECT_TRUE(essai.Objets->EstDossierObligatoire(insulte));
  EXPECT_FALSE(essai.Objets->EstDossierObligatoire(degradation));
  EXPECT_FALSE(essai.Objets->EstDossierObligatoire(0));
  EXPECT_FALSE(essai.Objets->EstDossierObligatoire(99));
}

}  // namespace TableTrv_ObjetDossierTest
