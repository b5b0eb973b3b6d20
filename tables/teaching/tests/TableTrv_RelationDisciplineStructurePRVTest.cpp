// The disciplines of the positions of forecast structures: one row per
// position, the finders by structure, kind, discipline and subject, and a
// position without a discipline that every discipline's search lists.
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/forecast/TableTrv_StructurePRV.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_RelationDisciplineStructurePRVTest {

namespace {

class TableTrv_RelationDisciplineStructurePRVTest : public ::testing::Test {
 protected:
  TableTrv_RelationDisciplineStructurePRVTest() {
    FStructures->DeclarerReferences();
    FRelations->DeclarerReferences();
  }

  // A structure of the subject for the level.
  uint32_t CreerStructure(uint32_t AMatiere, uint32_t ANiveau) {
    TypeStructurePRV structure;
    FStructures->InitialiserArticle(structure);
    structure.NumeroMatiere = AMatiere;
    structure.NumeroSousMatiere = AMatiere;
    structure.NumeroNiveau = ANiveau;
    structure.NumeroPonderation = F.PonderationParDefaut;
    return FStructures->Creer(structure);
  }
  uint32_t Creer(uint32_t AStructure, TypeGenreStructure AGenre, uint32_t AIndice, uint32_t ADiscipline) {
    TypeRelationDisciplineStructurePRV relation;
    FRelations->InitialiserArticle(relation);
    relation.NumeroStructure = AStructure;
    relation.GenreStructure = AGenre;
    relation.IndiceStructure = AIndice;
    relation.NumeroDiscipline = ADiscipline;
    return FRelations->Creer(relation);
  }

  TPrevisionnelEssai F;
  std::unique_ptr<TXiStructurePRV> FStructures{
      new TXiStructurePRV(F.Disciplines.get(), F.Matieres.get(), F.Niveaux.get(), F.Ponderations.get())};
  std::unique_ptr<TXiRelationDisciplineStructurePRV> FRelations{
      new TXiRelationDisciplineStructurePRV(F.Disciplines.get(), FStructures.get())};
  uint32_t FMaths = F.CreerMatiere(u"MATHS");
  uint32_t FAnglais = F.CreerMatiere(u"ANGLAIS");
  uint32_t FSeconde = F.CreerNiveau(u"2NDE");
  uint32_t FPremiere = F.CreerNiveau(u"1ERE");
  uint32_t FLettres = F.CreerDiscipline(u"LETTRES");
  uint32_t FSciences = F.CreerDiscipline(u"SCIENCES");
};

TEST_F(TableTrv_RelationDisciplineStructurePRVTest, UnePositionUneFois) {
  const uint32_t structure = CreerStructure(FMaths, FSeconde);
  Creer(structure, GS_Classe, 1, FLettres);
  EXPECT_THROW(Creer(structure, GS_Classe, 1, FSciences), EExceptionCreationImpossible);
  EXPECT_NE(Creer(structure, GS_Groupe, 1, FSciences), 0u);
  EXPECT_NE(Creer(structure, GS_Classe, 2, 0), 0u);
  EXPECT_THROW(Creer(0, GS_Classe, 3, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(structure, GS_Classe, 3, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(FStructures->Supprimer(structure), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_RelationDisciplineStructurePRVTest, Trouveurs) {
  const uint32_t structure = CreerStructure(FMaths, FSeconde);
  const uint32_t g2 = Creer(structure, GS_Groupe, 2, FSciences);
  const uint32_t c2 = Creer(structure, GS_Classe, 2, 0);
  const uint32_t g1 = Creer(structure, GS_Groupe, 1, FLettres);
  const uint32_t c1 = Creer(structure, GS_Classe, 1, FLettres);
  TCardinalDynArray numeros;
  FRelations->NumerosRelationsDeStructure(structure, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{c1, c2, g1, g2}));
  FRelations->NumerosRelationsDeStructureEtGenre(structure, GS_Groupe, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{g1, g2}));
  FRelations->NumerosRelationsDeDiscipline(FLettres, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{g1, c1}));
  // A position without a discipline is listed whatever the discipline.
  FRelations->NumerosRelationsDeStructureEtDiscipline(structure, FLettres, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{c1, c2, g1}));
  FRelations->NumerosRelationsDeStructureEtDiscipline(structure, FSciences, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{c2, g2}));
  FRelations->NumerosRelationsDeStructure(99, numeros);
  EXPECT_EQ(numeros.Length(), 0);
}

TEST_F(TableTrv_RelationDisciplineStructurePRVTest, RelationsDeMatiereEtDiscipline) {
  const uint32_t s1 = CreerStructure(FMaths, FSeconde);
  const uint32_t autre = CreerStructure(FAnglais, FSeconde);
  const uint32_t s2 = CreerStructure(FMaths, FPremiere);
  const uint32_t s2c1 = Creer(s2, GS_Classe, 1, FLettres);
  const uint32_t s1g1 = Creer(s1, GS_Groupe, 1, 0);
  const uint32_t s1c1 = Creer(s1, GS_Classe, 1, FLettres);
  Creer(s1, GS_Classe, 2, FSciences);
  Creer(autre, GS_Classe, 1, FLettres);
  TCardinalDynArray numeros;
  FRelations->NumerosRelationsDeMatiereEtDiscipline(FMaths, FLettres, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{s1c1, s1g1, s2c1}));
  FRelations->NumerosRelationsDeMatiereEtDiscipline(99, FLettres, numeros);
  EXPECT_EQ(numeros.Length(), 0);
}

}  // namespace

}  // namespace TableTrv_RelationDisciplineStructurePRVTest
