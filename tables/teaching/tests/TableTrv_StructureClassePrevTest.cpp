// The structures of forecast classes: the defaults of a new row, the
// discipline reference and the finder by discipline.
#include "tables/forecast/TableTrv_StructureClassePrev.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelStructuresEssai.h"

namespace TableTrv_StructureClassePrevTest {

TEST(TableTrv_StructureClassePrev, Defauts) {
  TPrevisionnelStructuresEssai essai;
  TypeStructureClassePrev structure;
  structure.NumeroDiscipline = 5;
  structure.GenreDuree = gdpReduite;
  essai.StructuresClasses->InitialiserArticle(structure);
  EXPECT_EQ(structure.NumeroDiscipline, 0u);
  EXPECT_EQ(structure.Effectif, -1);
  EXPECT_EQ(structure.NombreStructures, 4294967195u);
  EXPECT_EQ(static_cast<int32_t>(structure.NombreStructures), -101);
  EXPECT_EQ(structure.GenreDuree, gdpClasse);
  const uint32_t numero = essai.StructuresClasses->Creer(structure);
  TypeStructureClassePrev lue;
  essai.StructuresClasses->LireArticle(numero, lue);
  EXPECT_EQ(lue.Effectif, -1);
  EXPECT_EQ(lue.NombreStructures, 4294967195u);
}

TEST(TableTrv_StructureClassePrev, DisciplineEtRecherche) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t discipline = essai.CreerDiscipline(u"L1300");
  const uint32_t s1 = essai.CreerStructureClasse(discipline, gdpClasse);
  const uint32_t sans = essai.CreerStructureClasse(0, gdpClasse);
  const uint32_t s2 = essai.CreerStructureClasse(discipline, gdpDedoublee);
  EXPECT_THROW(essai.CreerStructureClasse(999, gdpClasse), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Disciplines->Supprimer(discipline), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(TexteNumerosEssai(essai.StructuresClasses->NumerosStructuresClassePrevDeDiscipline(discipline)),
            TexteNumerosEssai({s1, s2}));
  EXPECT_EQ(TexteNumerosEssai(essai.StructuresClasses->NumerosStructuresClassePrevDeDiscipline(0)),
            TexteNumerosEssai({sans}));
}

}  // namespace TableTrv_StructureClassePrevTest
