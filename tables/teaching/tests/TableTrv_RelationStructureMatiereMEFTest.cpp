// The links of the structures per level and subject with subject-MEF
// relations: the unique pair, the references and the finders, the MEFs and
// disciplines read through the relations.
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelStructuresEssai.h"

namespace TableTrv_RelationStructureMatiereMEFTest {

namespace {

struct TLiensMEFEssai : TPrevisionnelStructuresEssai {
  TLiensMEFEssai() {
    Maths = SP.CreerMatiere(u"MATHS");
    Structure = CreerStructure(0, Maths, Maths, CreerPonderation(1));
    AutreStructure = CreerStructure(0, Maths, Maths, CreerPonderation(2));
    MEF1 = CreerMEF(u"10010012110");
    MEF2 = CreerMEF(u"10110001110");
    Discipline = CreerDiscipline(u"L1300");
  }
  uint32_t Maths, Structure, AutreStructure, MEF1, MEF2, Discipline;
};

}  // namespace

TEST(TableTrv_RelationStructureMatiereMEF, CleEtReferences) {
  TLiensMEFEssai essai;
  const uint32_t relation = essai.CreerRelationMatiereMEF(essai.Maths, essai.MEF1, 0);
  const uint32_t lien = essai.CreerLienMEF(essai.Structure, relation);
  EXPECT_NE(lien, 0u);
  EXPECT_THROW(essai.CreerLienMEF(essai.Structure, relation), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerLienMEF(0, relation), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienMEF(essai.Structure, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienMEF(essai.Structure, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Structures->Supprimer(essai.Structure), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.RelationsMatiereMEF->Supprimer(relation), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(essai.LiensMEF->NumeroRelation(essai.Structure, relation), lien);
  EXPECT_EQ(essai.LiensMEF->NumeroRelation(essai.AutreStructure, relation), 0u);
}

TEST(TableTrv_RelationStructureMatiereMEF, Recherches) {
  TLiensMEFEssai essai;
  const uint32_t r1 = essai.CreerRelationMatiereMEF(essai.Maths, essai.MEF1, essai.Discipline);
  const uint32_t r2 = essai.CreerRelationMatiereMEF(essai.Maths, essai.MEF2, 0);
  const uint32_t r3 = essai.CreerRelationMatiereMEF(essai.Maths, essai.MEF1, essai.Discipline);
  const uint32_t l2 = essai.CreerLienMEF(essai.Structure, r2);
  const uint32_t l1 = essai.CreerLienMEF(essai.Structure, r1);
  const uint32_t autre = essai.CreerLienMEF(essai.AutreStructure, r1);

  EXPECT_EQ(TexteNumerosEssai(essai.LiensMEF->NumerosRelationsDeStructure(essai.Structure)),
            TexteNumerosEssai({l1, l2}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensMEF->NumerosRelationsDeRelationMatiereMEF(r1)),
            TexteNumerosEssai({l1, autre}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensMEF->NumerosRelationsMatiereMEFDeStructure(essai.Structure)),
            TexteNumerosEssai({r1, r2}));
  // One entry per link, in the order of the structure's links.
  EXPECT_EQ(TexteNumerosEssai(essai.LiensMEF->NumerosMEFDeStructure(essai.Structure)),
            TexteNumerosEssai({essai.MEF1, essai.MEF2}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensMEF->NumerosDisciplinesDeStructure(essai.Structure)),
            TexteNumerosEssai({essai.Discipline, 0}));
  EXPECT_EQ(essai.LiensMEF->NumerosMEFDeStructure(999).Count(), 0);

  EXPECT_FALSE(essai.LiensMEF->EstStructureAUneRelation(essai.Structure));
  EXPECT_TRUE(essai.LiensMEF->EstStructureAUneRelation(essai.AutreStructure));
  const uint32_t sansLien = essai.CreerStructure(0, essai.Maths, essai.Maths, essai.CreerPonderation(3));
  EXPECT_FALSE(essai.LiensMEF->EstStructureAUneRelation(sansLien));
  // Two links whose relations share a MEF are still two.
  essai.CreerLienMEF(essai.AutreStructure, r3);
  EXPECT_FALSE(essai.LiensMEF->EstStructureAUneRelation(essai.AutreStructure));
}

TEST(TableTrv_RelationStructureMatiereMEF, RelationAbsenteLeve) {
  TLiensMEFEssai essai;
  const uint32_t r1 = essai.CreerRelationMatiereMEF(essai.Maths, essai.MEF1, essai.Discipline);
  essai.CreerLienMEF(essai.Structure, r1);
  // A link read from a base without the checks, to a relation that does
  // not exist.
  TypeRelationStructureMatiereMEF lien{};
  lien.Ident = essai.LiensMEF->NouvelIdent();
  lien.NumeroStructure = essai.Structure;
  lien.NumeroRelationMatiereMEF = 999;
  essai.LiensMEF->CreerArticle(lien);
  EXPECT_THROW(essai.LiensMEF->NumerosMEFDeStructure(essai.Structure), EExceptionArticleInexistant);
  EXPECT_THROW(essai.LiensMEF->NumerosDisciplinesDeStructure(essai.Structure), EExceptionArticleInexistant);
  EXPECT_EQ(TexteNumerosEssai(essai.LiensMEF->NumerosRelationsMatiereMEFDeStructure(essai.Structure)),
            TexteNumerosEssai({r1, 999}));
}

}  // namespace TableTrv_RelationStructureMatiereMEFTest
