// The internship offers: required references and the lookups by company,
// type and subject.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_OffreDeStageTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_OffreDeStage, NouvelleOffre) {
  TStagesEssai essai;
  TypeOffreDeStage offre;
  offre.Nombre = 3;
  offre.NumeroEntreprise = 2;
  offre.Commentaire = u"x";
  essai.Offres->InitialiserArticle(offre);
  EXPECT_EQ(offre.Nombre, 0);
  EXPECT_EQ(offre.NumeroEntreprise, 0u);
  EXPECT_TRUE(offre.Commentaire.empty());
}

TEST(TableTrv_OffreDeStage, ReferencesObligatoires) {
  TStagesEssai essai;
  essai.CreerContexte();
  EXPECT_THROW(essai.CreerOffre(0, essai.Type, essai.Sujet), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerOffre(essai.Entreprise, 0, essai.Sujet), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerOffre(essai.Entreprise, essai.Type, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerOffre(essai.Entreprise, essai.Type, 999), EExceptionReferencementInvalide);
  const uint32_t offre = essai.CreerOffre(essai.Entreprise, essai.Type, essai.Sujet);
  EXPECT_NE(offre, 0u);
  // Two offers may be alike.
  EXPECT_NE(essai.CreerOffre(essai.Entreprise, essai.Type, essai.Sujet), 0u);
  EXPECT_THROW(essai.Sujets->Supprimer(essai.Sujet), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_OffreDeStage, OffresDEntrepriseDeTypeEtDeSujet) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t autreEntreprise = essai.M.CreerEntreprise(u"Boulangerie");
  const uint32_t autreType = essai.CreerType(u"Immersion");
  const uint32_t autreSujet = essai.CreerSujet(u"Vente");
  // Created so that creation order differs from every index order.
  const uint32_t o1 = essai.CreerOffre(essai.Entreprise, autreType, essai.Sujet);
  const uint32_t o2 = essai.CreerOffre(autreEntreprise, essai.Type, autreSujet);
  const uint32_t o3 = essai.CreerOffre(essai.Entreprise, essai.Type, autreSujet);
  const uint32_t o4 = essai.CreerOffre(autreEntreprise, autreType, essai.Sujet);
  // By type within the company.
  EXPECT_EQ(Vecteur(essai.Offres->NumerosOffresDEntreprise(essai.Entreprise)), (V{o3, o1}));
  EXPECT_EQ(Vecteur(essai.Offres->NumerosOffresDEntreprise(autreEntreprise)), (V{o2, o4}));
  // By company within the type.
  EXPECT_EQ(Vecteur(essai.Offres->NumerosOffresDeTypeDeStage(autreType)), (V{o1, o4}));
  EXPECT_EQ(Vecteur(essai.Offres->NumerosOffresDeTypeDeStage(essai.Type)), (V{o3, o2}));
  EXPECT_EQ(Vecteur(essai.Offres->NumerosOffresDeSujet(autreSujet)), (V{o2, o3}));
  EXPECT_TRUE(essai.Offres->NumerosOffresDeSujet(999).Length() == 0);
}

}  // namespace TableTrv_OffreDeStageTest
