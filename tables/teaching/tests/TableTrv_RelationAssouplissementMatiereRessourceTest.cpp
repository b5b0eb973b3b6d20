// The relaxations: the unique key, the built-in empty row (found by its
// origin, protected, its number kept through rollbacks and emptied with the
// table), the finders and the references by kind of resource.
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_RelationAssouplissementMatiereRessourceTest {

namespace {

class TableTrv_RelationAssouplissementMatiereRessourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    F6A = FEssai.CreerClasse(u"6A");
    FMaths = FEssai.CreerMatiere(u"MATHS");
    FEps = FEssai.CreerMatiere(u"EPS");
    FProf = FEssai.Base.CreerProfesseur(u"Martin");
  }

  uint32_t CreerRelationVide() {
    return FEssai.CreerAssouplissement(DiagAucun, TypeGenreRessource::Classe, FEssai.ClasseVide(),
                                       FEssai.MatiereVide(), OCRAMR_Vide);
  }

  TContraintesEssai FEssai;
  uint32_t F6A = 0, FMaths = 0, FEps = 0, FProf = 0;
};

}  // namespace

TEST_F(TableTrv_RelationAssouplissementMatiereRessourceTest, RelationVideEtOrigine) {
  auto& table = *FEssai.Assouplissements;
  const uint32_t utilisateur = FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Classe, F6A, FMaths);
  EXPECT_EQ(table.NumeroRelationDOrigine(OCRAMR_Vide), 0u);
  const uint32_t vide = CreerRelationVide();
  EXPECT_EQ(table.NumeroRelationDOrigine(OCRAMR_Vide), vide);
  // User rows are not in the origin index.
  EXPECT_EQ(table.NumeroRelationDOrigine(OCRAMR_Utilisateur), 0u);
  // A second empty row is refused, whatever its other fields.
  EXPECT_THROW(FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Classe, F6A, FEps, OCRAMR_Vide),
               EExceptionCreationImpossible);
  TypeRelationAssouplissementMatiereRessource relation;
  table.LireArticle(vide, relation);
  EXPECT_TRUE(table.EstRelationVide(relation));
  // The origin is not looked at; every other field is.
  relation.OrigineCreation = OCRAMR_Utilisateur;
  EXPECT_TRUE(table.EstRelationVide(relation));
  table.LireArticle(utilisateur, relation);
  EXPECT_FALSE(table.EstRelationVide(relation));
  relation.NumeroRessource = FEssai.ClasseVide();
  relation.NumeroMatiere = FEssai.MatiereVide();
  EXPECT_FALSE(table.EstRelationVide(relation));
  relation.Diagnostic = DiagAucun;
  EXPECT_TRUE(table.EstRelationVide(relation));
  relation.GenreRessource = TypeGenreRessource::Groupe;
  EXPECT_FALSE(table.EstRelationVide(relation));
}

TEST_F(TableTrv_RelationAssouplissementMatiereRessourceTest, Predicats) {
  auto& table = *FEssai.Assouplissements;
  const uint32_t vide = CreerRelationVide();
  const uint32_t utilisateur = FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Classe, F6A, FMaths);
  table.SetNumeroRelationVide(vide);
  EXPECT_EQ(table.NumeroRelationVide(), vide);
  EXPECT_FALSE(table.EstModifiable(vide));
  EXPECT_FALSE(table.EstModifiable(utilisateur));
  EXPECT_FALSE(table.EstSupprimable(vide));
  EXPECT_TRUE(table.EstSupprimable(utilisateur));
  EXPECT_FALSE(table.EstSupprimable(utilisateur + 1));
  // Emptying the table forgets the empty row.
  table.Vider();
  EXPECT_EQ(table.NumeroRelationVide(), 0u);
}

TEST_F(TableTrv_RelationAssouplissementMatiereRessourceTest, NumeroRelationVideSuitLesTransactions) {
  auto& table = *FEssai.Assouplissements;
  const uint32_t vide = CreerRelationVide();
  table.DebuterTransaction();
  table.SetNumeroRelationVide(vide);
  table.Rollback();
  EXPECT_EQ(table.NumeroRelationVide(), 0u);
  table.DebuterTransaction();
  table.SetNumeroRelationVide(vide);
  table.Commit();
  EXPECT_EQ(table.NumeroRelationVide(), vide);
}

TEST_F(TableTrv_RelationAssouplissementMatiereRessourceTest, CleUniqueEtRecherches) {
  auto& table = *FEssai.Assouplissements;
  const uint32_t a1 = FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Classe, F6A, FMaths);
  EXPECT_THROW(FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Classe, F6A, FMaths),
               EExceptionCreationImpossible);
  const uint32_t a2 = FEssai.CreerAssouplissement(DiagRecreation, TypeGenreRessource::Classe, F6A, FEps);
  const uint32_t a3 = FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Professeur, FProf, FMaths);
  const uint32_t a4 = FEssai.CreerAssouplissement(DiagRecreation, TypeGenreRessource::Professeur, FProf, FEps);
  EXPECT_EQ(Vecteur(table.NumerosRelationsDeClasse(F6A)), (std::vector<uint32_t>{a1, a2}));
  EXPECT_EQ(Vecteur(table.NumerosRelationsDeMatiere(FMaths)), (std::vector<uint32_t>{a1, a3}));
  EXPECT_EQ(Vecteur(table.NumerosRelationsDeMatiere(FEps)), (std::vector<uint32_t>{a2, a4}));
}

TEST_F(TableTrv_RelationAssouplissementMatiereRessourceTest, References) {
  EXPECT_THROW(FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Classe, F6A, 0),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Classe, 0, FMaths),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Professeur, FProf + 1, FMaths),
               EExceptionReferencementInvalide);
  const uint32_t salle = FEssai.Base.CreerSalle(u"B12");
  EXPECT_NE(FEssai.CreerAssouplissement(DiagOccupe, TypeGenreRessource::Salle, salle, FMaths), 0u);
}

}  // namespace TableTrv_RelationAssouplissementMatiereRessourceTest
