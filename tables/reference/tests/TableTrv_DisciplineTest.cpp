// The disciplines: unique codes, repeated labels, the link to the
// administrative-import disciplines and the walk over it.
#include "tables/structure/TableTrv_Discipline.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseNiveauxEssai.h"

namespace TableTrv_DisciplineTest {

namespace {

TEST(TableTrv_Discipline, CodesUniquesEtLibellesRepetes) {
  TBaseNiveauxEssai base;
  const uint32_t maths = base.CreerDiscipline(u"L1300", u"Mathématiques");
  const uint32_t mathsBis = base.CreerDiscipline(u"L1301", u"Mathématiques");
  EXPECT_NE(maths, mathsBis);
  EXPECT_THROW(base.CreerDiscipline(u"L1300", u"Maths"), EExceptionCreationImpossible);
  EXPECT_EQ(base.Disciplines->NumeroDisciplineDeNom(u"L1301"), mathsBis);
  // Codes compare as the index does: case ignored.
  EXPECT_EQ(base.Disciplines->NumeroDisciplineDeNom(u"l1301"), mathsBis);
  EXPECT_EQ(base.Disciplines->NumeroDisciplineDeNom(u"L130"), 0u);
  EXPECT_EQ(base.Disciplines->GetDisciplineSansNom(), 0u);
  const uint32_t sansNom = base.CreerDiscipline(u"", u"Sans code");
  EXPECT_EQ(base.Disciplines->GetDisciplineSansNom(), sansNom);
  const uint32_t arts = base.CreerDiscipline(u"A0100", u"Arts");
  EXPECT_EQ(NumerosIndexNiveaux(base.Disciplines->FIndexLibelleNom),
            "[" + std::to_string(arts) + ", " + std::to_string(maths) + ", " + std::to_string(mathsBis) + ", " +
                std::to_string(sansNom) + "]");
  EXPECT_TRUE(base.Disciplines->EstModifiable(maths));
  EXPECT_TRUE(base.Disciplines->EstSupprimable(maths));
}

TEST(TableTrv_Discipline, UneNouvelleDisciplineNAniCodeNiDisciplineGEP) {
  TBaseNiveauxEssai base;
  TypeDiscipline discipline;
  discipline.Nom = u"X";
  discipline.NumeroDisciplineGEP = 3;
  discipline.Libelle = u"Y";
  base.Disciplines->InitialiserArticle(discipline);
  EXPECT_TRUE(discipline.Nom.empty());
  EXPECT_EQ(discipline.NumeroDisciplineGEP, 0u);
  EXPECT_TRUE(discipline.Libelle.empty());
}

TEST(TableTrv_Discipline, LienVersLesDisciplinesDeLImport) {
  TBaseNiveauxEssai base;
  const uint32_t gepMaths = base.CreerDisciplineGEP(u"1300", u"MATHEMATIQUES");
  const uint32_t gepLettres = base.CreerDisciplineGEP(u"0200", u"LETTRES");
  const uint32_t maths = base.CreerDiscipline(u"M1", u"Maths", gepMaths);
  base.CreerDiscipline(u"L1", u"Lettres", gepLettres);
  const uint32_t mathsBis = base.CreerDiscipline(u"M2", u"Maths appliquées", gepMaths);
  base.CreerDiscipline(u"S1", u"Sport");
  EXPECT_THROW(base.CreerDiscipline(u"Z9", u"Inconnue", 99), EExceptionReferencementInvalide);
  EXPECT_THROW(base.DisciplinesGEP->Supprimer(gepMaths), EExceptionReferencementArticleSurSuppression);

  TParcoursIndex parcours;
  ASSERT_TRUE(base.Disciplines->InitParcoursParDisciplineGEP(gepMaths, parcours));
  std::vector<uint32_t> numeros;
  TypeDiscipline discipline;
  while (base.Disciplines->ParcoursSuivantEtLire(parcours, discipline) && discipline.NumeroDisciplineGEP == gepMaths)
    numeros.push_back(parcours.NumeroCourant);
  EXPECT_EQ(numeros, (std::vector<uint32_t>{maths, mathsBis}));

  const uint32_t gepVide = base.CreerDisciplineGEP(u"9999", u"SANS LIEN");
  EXPECT_FALSE(base.Disciplines->InitParcoursParDisciplineGEP(gepVide, parcours));
}

}  // namespace

}  // namespace TableTrv_DisciplineTest
