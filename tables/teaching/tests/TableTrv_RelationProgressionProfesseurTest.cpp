// The teachers of the progressions: one relation per pair, the empty
// teacher forbidden once a base is read, and the lookups in relation,
// teacher and title order.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/teaching/tests/ProgressionsEssai.h"

namespace TableTrv_RelationProgressionProfesseurTest {

using V = std::vector<uint32_t>;

namespace {

struct TProfesseursProgressionEssai : TProgressionsEssai {
  TProfesseursProgressionEssai() {
    Seconde = CreerNiveau(u"2NDE");
    Premiere = CreerNiveau(u"1ERE");
    Maths = CreerMatiere(u"MATHS");
    Physique = CreerMatiere(u"PHYS");
    Prof1 = Pr.CreerProfesseur(u"Blanc", u"Marc");
    Prof2 = Pr.CreerProfesseur(u"Noir", u"Lise");
  }
  uint32_t Seconde, Premiere, Maths, Physique, Prof1, Prof2;
};

}  // namespace

TEST(TableTrv_RelationProgressionProfesseur, UneRelationParPaireEtProfesseurVide) {
  TProfesseursProgressionEssai essai;
  const uint32_t progression = essai.CreerProgression(u"A", essai.Seconde, essai.Maths);
  essai.CreerRelationProfesseur(progression, essai.Prof1);
  EXPECT_THROW(essai.CreerRelationProfesseur(progression, essai.Prof1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelationProfesseur(0, essai.Prof2), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationProfesseur(progression, 0), EExceptionReferencementInvalide);
  const uint32_t avant = essai.CreerRelationProfesseur(progression, essai.Pr.ProfesseurVide);
  EXPECT_TRUE(essai.ProfesseursProgression->Supprimer(avant));
  essai.DeclarerValeursInterdites();
  EXPECT_THROW(essai.CreerRelationProfesseur(progression, essai.Pr.ProfesseurVide), EExceptionReferencementInvalide);
}

TEST(TableTrv_RelationProgressionProfesseur, RelationsProfesseursEtProgressions) {
  TProfesseursProgressionEssai essai;
  const uint32_t p1 = essai.CreerProgression(u"A", essai.Seconde, essai.Maths);
  const uint32_t p2 = essai.CreerProgression(u"B", essai.Seconde, essai.Maths);
  auto* relations = essai.ProfesseursProgression.get();
  const uint32_t r1 = essai.CreerRelationProfesseur(p2, essai.Prof2);
  const uint32_t r2 = essai.CreerRelationProfesseur(p1, essai.Prof2);
  const uint32_t r3 = essai.CreerRelationProfesseur(p2, essai.Prof1);
  EXPECT_EQ(Vecteur(relations->NumerosRelationsDeProfesseur(essai.Prof2)), (V{r1, r2}));
  EXPECT_EQ(Vecteur(relations->NumerosProgressionsDeProfesseur(essai.Prof2)), (V{p2, p1}));
  ASSERT_LT(essai.Prof1, essai.Prof2);
  EXPECT_EQ(Vecteur(relations->NumerosRelationsDeProgression(p2)), (V{r3, r1}));
  EXPECT_EQ(Vecteur(relations->NumerosProfesseursDeProgression(p2)), (V{essai.Prof1, essai.Prof2}));
  EXPECT_EQ(relations->NumeroProgressionDeRelation(r3), p2);
  EXPECT_EQ(relations->NumeroProgressionDeRelation(999), 0u);
  EXPECT_TRUE(relations->EstProgressionDeProfesseur(p1, essai.Prof2));
  EXPECT_FALSE(relations->EstProgressionDeProfesseur(p1, essai.Prof1));
  EXPECT_FALSE(relations->EstProgressionDeProfesseur(0, essai.Prof2));
  EXPECT_FALSE(relations->EstProgressionDeProfesseur(p1, 0));
}

TEST(TableTrv_RelationProgressionProfesseur, ProgressionsParTitre) {
  TProfesseursProgressionEssai essai;
  const uint32_t zoologie = essai.CreerProgression(u"Zoologie", essai.Seconde, essai.Maths);
  const uint32_t algebre1 = essai.CreerProgression(u"Alg\u00e8bre", essai.Premiere, essai.Maths);
  const uint32_t algebre2 = essai.CreerProgression(u"Alg\u00e8bre", essai.Seconde, essai.Physique);
  const uint32_t autre = essai.CreerProgression(u"Mesures", essai.Seconde, essai.Physique);
  essai.CreerRelationProfesseur(zoologie, essai.Prof1);
  essai.CreerRelationProfesseur(algebre2, essai.Prof1);
  essai.CreerRelationProfesseur(autre, essai.Prof1);
  essai.CreerRelationProfesseur(algebre1, essai.Prof1);
  essai.CreerRelationProfesseur(algebre2, essai.Prof2);
  auto* relations = essai.ProfesseursProgression.get();
  // Title, then level number, then subject number.
  const V algebres = essai.Premiere < essai.Seconde ? V{algebre1, algebre2} : V{algebre2, algebre1};
  V attendu = algebres;
  attendu.push_back(autre);
  attendu.push_back(zoologie);
  EXPECT_EQ(Vecteur(relations->NumerosProgressionsDeProfesseurParTitre(essai.Prof1)), attendu);
  EXPECT_EQ(
      Vecteur(relations->NumerosProgressionsDeProfesseurNiveauMatiere(essai.Prof1, essai.Seconde, essai.Physique)),
      (V{algebre2, autre}));
  EXPECT_EQ(relations->NumerosProgressionsDeProfesseurNiveauMatiere(essai.Prof2, essai.Premiere, essai.Maths).Length(),
            0);
  EXPECT_EQ(relations->NumerosProgressionsDeProfesseurParTitre(999).Length(), 0);
}

}  // namespace TableTrv_RelationProgressionProfesseurTest
