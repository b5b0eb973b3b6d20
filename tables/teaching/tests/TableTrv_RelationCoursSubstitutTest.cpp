// The substitutions of courses: unique pairs, finders both ways, weeks of
// the replacement, and replacements that substitute nothing.
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/AbsencesRessourcesEssai.h"

namespace TableTrv_RelationCoursSubstitutTest {

TEST(TableTrv_RelationCoursSubstitut, LiensEtDomaines) {
  TAbsencesRessourcesEssai essai;
  const uint32_t normal1 = essai.CreerCours();
  const uint32_t normal2 = essai.CreerCours();
  const uint32_t substitut = essai.CreerCours(EnseignementRemplacement);
  const uint32_t seul = essai.CreerCours(EnseignementRemplacement);
  const uint32_t r1 = essai.CreerSubstitution(normal2, substitut, DomaineCoursEssai(3, 4));
  const uint32_t r2 = essai.CreerSubstitution(normal1, substitut, DomaineCoursEssai(1, 2));
  EXPECT_THROW(essai.CreerSubstitution(normal1, substitut, DomaineCoursEssai(5, 5)), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerSubstitution(normal1, 0, DomaineCoursEssai(5, 5)), EExceptionReferencementInvalide);
  TXiRelationCoursSubstitut& liens = *essai.Substitutions;
  EXPECT_EQ(TexteListeAbsences(liens.NumerosRelationsDeCoursNormal(normal1)), "[" + std::to_string(r2) + "]");
  EXPECT_EQ(TexteListeAbsences(liens.NumerosRelationsDeCoursSubstitut(substitut)),
            "[" + std::to_string(r2) + ", " + std::to_string(r1) + "]");
  EXPECT_EQ(TexteListeAbsences(liens.NumerosCoursNormauxDeSubstitut(substitut)),
            "[" + std::to_string(normal1) + ", " + std::to_string(normal2) + "]");
  EXPECT_EQ(liens.NumeroCoursNormalDeSubstitut(substitut), normal1);
  EXPECT_EQ(liens.NumeroCoursNormalDeSubstitut(seul), 0u);
  EXPECT_EQ(TexteListeAbsences(liens.NumerosSubstitutsDeCoursDansDomaine(normal2, DomaineCoursEssai(4, 10))),
            "[" + std::to_string(substitut) + "]");
  EXPECT_EQ(TexteListeAbsences(liens.NumerosSubstitutsDeCoursDansDomaine(normal2, DomaineCoursEssai(5, 10))), "[]");
  TypeDomaine domaine = DomaineComplet;
  liens.DomaineSubstitueDeCoursNormal(normal2, domaine);
  EXPECT_TRUE(domaine == DomaineCoursEssai(3, 4));
  liens.DomaineDeSubstitut(substitut, domaine);
  EXPECT_TRUE(domaine == DomaineCoursEssai(1, 2));
  liens.DomaineDeSubstitut(seul, domaine);
  EXPECT_TRUE(domaine == DomaineVide);
  EXPECT_FALSE(liens.EstRemplacementSansCoursNormal(substitut));
  EXPECT_TRUE(liens.EstRemplacementSansCoursNormal(seul));
  EXPECT_FALSE(liens.EstRemplacementSansCoursNormal(normal1));
  EXPECT_THROW(liens.EstRemplacementSansCoursNormal(999), EExceptionArticleInexistant);
}

}  // namespace TableTrv_RelationCoursSubstitutTest
