// The groupings of forecast teacher entries: one parent per child, the
// descendants and the links of a subtree (a cycle ends), the parent of an
// entry, and the entries of a teacher with or without children.
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/PrevisionnelStructuresEssai.h"

namespace TableTrv_RelationProfesseurPrevisionnelTest {

TEST(TableTrv_RelationProfesseurPrevisionnel, UnPereParFilsEtReferences) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t a = essai.CreerEntree(0, 0, 0);
  const uint32_t b = essai.CreerEntree(0, 0, 0);
  const uint32_t c = essai.CreerEntree(0, 0, 0);
  const uint32_t ab = essai.CreerGroupement(a, b);
  EXPECT_NE(ab, 0u);
  EXPECT_THROW(essai.CreerGroupement(a, b), EExceptionCreationImpossible);
  // A child has one parent.
  EXPECT_THROW(essai.CreerGroupement(c, b), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerGroupement(0, c), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerGroupement(a, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerGroupement(a, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Entrees->Supprimer(b), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(essai.Groupements->NumeroRelationDeFils(b), ab);
  EXPECT_EQ(essai.Groupements->NumeroRelationDeFils(a), 0u);
}

TEST(TableTrv_RelationProfesseurPrevisionnel, Descendants) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t a = essai.CreerEntree(0, 0, 0);
  const uint32_t b = essai.CreerEntree(0, 0, 0);
  const uint32_t c = essai.CreerEntree(0, 0, 0);
  const uint32_t d = essai.CreerEntree(0, 0, 0);
  const uint32_t ad = essai.CreerGroupement(a, d);
  const uint32_t bc = essai.CreerGroupement(b, c);
  const uint32_t ab = essai.CreerGroupement(a, b);

  EXPECT_EQ(Vecteur(essai.Groupements->NumerosDescendants(a)), (std::vector<uint32_t>{b, c, d}));
  EXPECT_EQ(essai.Groupements->NumerosDescendants(c).Length(), 0);
  EXPECT_EQ(essai.Groupements->NumeroPereDe(c), b);
  EXPECT_EQ(essai.Groupements->NumeroPereDe(a), a);
  EXPECT_EQ(essai.Groupements->NumeroPereDe(999), 999u);
  EXPECT_TRUE(essai.Groupements->EstFils(b));
  EXPECT_FALSE(essai.Groupements->EstFils(a));
  TypeEnsembleCardinal liens;
  liens.Ajouter(999);
  essai.Groupements->NumerosRelationsDescendantes(a, liens);
  EXPECT_EQ(TexteNumerosEssai(liens), TexteNumerosEssai({ad, bc, ab}));

  // The link A -> B deleted, B -> C kept: the subtree of A no longer
  // reaches B nor C.
  essai.Groupements->Supprimer(ab);
  EXPECT_EQ(Vecteur(essai.Groupements->NumerosDescendants(a)), (std::vector<uint32_t>{d}));
  essai.Groupements->NumerosRelationsDescendantes(a, liens);
  EXPECT_EQ(TexteNumerosEssai(liens), TexteNumerosEssai({ad}));
}

TEST(TableTrv_RelationProfesseurPrevisionnel, LienVersEntreeAbsente) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t a = essai.CreerEntree(0, 0, 0);
  const uint32_t b = essai.CreerEntree(0, 0, 0);
  const uint32_t c = essai.CreerEntree(0, 0, 0);
  const uint32_t ab = essai.CreerGroupement(a, b);
  const uint32_t bc = essai.CreerGroupement(b, c);
  // A row put in place as it is read from a base, without the checks.
  TypeRelationProfesseurPrevisionnel lien{};
  lien.Ident = essai.Groupements->NouvelIdent();
  lien.NumeroPere = a;
  lien.NumeroFils = 999;
  const uint32_t absent = essai.Groupements->CreerArticle(lien);
  // The missing child is skipped, the links below it are not.
  EXPECT_EQ(Vecteur(essai.Groupements->NumerosDescendants(a)), (std::vector<uint32_t>{b, c}));
  TypeEnsembleCardinal liens;
  essai.Groupements->NumerosRelationsDescendantes(a, liens);
  EXPECT_EQ(TexteNumerosEssai(liens), TexteNumerosEssai({ab, bc, absent}));
}

TEST(TableTrv_RelationProfesseurPrevisionnel, CycleTermine) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t a = essai.CreerEntree(0, 0, 0);
  const uint32_t b = essai.CreerEntree(0, 0, 0);
  const uint32_t c = essai.CreerEntree(0, 0, 0);
  const uint32_t ab = essai.CreerGroupement(a, b);
  const uint32_t bc = essai.CreerGroupement(b, c);
  // C -> A closes a cycle: no valid state, but the walks end.
  const uint32_t ca = essai.CreerGroupement(c, a);
  EXPECT_EQ(Vecteur(essai.Groupements->NumerosDescendants(a)), (std::vector<uint32_t>{a, b, c}));
  TypeEnsembleCardinal liens;
  essai.Groupements->NumerosRelationsDescendantes(b, liens);
  EXPECT_EQ(TexteNumerosEssai(liens), TexteNumerosEssai({ab, bc, ca}));
}

TEST(TableTrv_RelationProfesseurPrevisionnel, PrevisionnelsDeProfesseur) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t dupont = essai.SP.CreerProfesseur(u"Dupont");
  const uint32_t martin = essai.SP.CreerProfesseur(u"Martin");
  const uint32_t alignement = essai.CreerAlignementMatiere(essai.SP.CreerMatiere(u"MATHS"));
  const uint32_t pere = essai.CreerEntree(alignement, dupont, martin, 0, true);
  const uint32_t fils = essai.CreerEntree(alignement, dupont, martin, 0, false);
  const uint32_t seul = essai.CreerEntree(0, dupont, martin, 0, true);
  const uint32_t autre = essai.CreerEntree(0, martin, dupont);
  essai.CreerGroupement(pere, fils);

  // In the order of the entries' index: by the other teacher, then the
  // alignment subject.
  EXPECT_EQ(TexteNumerosEssai(essai.Groupements->NumerosPrevisionnelsDeProfesseurSouhaite(dupont, true)),
            TexteNumerosEssai({seul, pere, fils}));
  EXPECT_EQ(TexteNumerosEssai(essai.Groupements->NumerosPrevisionnelsDeProfesseurSouhaite(dupont, false)),
            TexteNumerosEssai({seul, pere}));
  EXPECT_EQ(TexteNumerosEssai(essai.Groupements->NumerosPrevisionnelsDeProfesseurPropose(martin, true)),
            TexteNumerosEssai({seul, pere, fils}));
  EXPECT_EQ(TexteNumerosEssai(essai.Groupements->NumerosPrevisionnelsDeProfesseurPropose(martin, false)),
            TexteNumerosEssai({seul, pere}));
  EXPECT_EQ(TexteNumerosEssai(essai.Groupements->NumerosPrevisionnelsDeProfesseurPropose(dupont, true)),
            TexteNumerosEssai({autre}));
  EXPECT_EQ(
      TexteNumerosEssai(essai.Groupements->NumerosPrevisionnelsDeProfesseurProposeDeLaDiscipline(martin, true)),
      TexteNumerosEssai({seul, pere}));
  EXPECT_EQ(essai.Groupements->NumerosPrevisionnelsDeProfesseurProposeDeLaDiscipline(dupont, true).Count(), 0);
  EXPECT_EQ(essai.Groupements->NumerosPrevisionnelsDeProfesseurSouhaite(999, true).Count(), 0);
}

}  // namespace TableTrv_RelationProfesseurPrevisionnelTest
