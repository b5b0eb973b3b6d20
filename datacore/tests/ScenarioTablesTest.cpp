// A day in the life of three small tables (classes, pupils, links by kind):
// after each operation, the article numbers, the free numbers, the indexes
// (sorted list and pending set) and DernierResultat.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "datacore/tests/TablesEssai.h"

namespace ScenarioTablesTest {

namespace {

class ScenarioTables : public ::testing::Test {
 protected:
  ScenarioTables() : FEleves(&FClasses, false) {
    FAssoc.Declarer(&TypeInfo_TypeGenreRessourceT, grClasse, &FClasses);
    FAssoc.Declarer(&TypeInfo_TypeGenreRessourceT, grEleve, &FEleves);
    FLiens.SetAssocParGenreValeurEtTable(&FAssoc);
    FEleves.DeclarerReferences();
    FLiens.DeclarerReferences();
  }

  std::string Eleves() {
    return EtatXi(FEleves) + " nom{" + EtatIndex(*FEleves.FIndexNom) + "} ville{" + EtatIndex(*FEleves.FIndexVille) +
           "} actifs{" + EtatIndex(*FEleves.FIndexActifs) + "} res=" + std::to_string(DernierResultat());
  }
  std::string Classes() {
    return EtatXi(FClasses) + " nom{" + EtatIndex(*FClasses.FIndexNom) + "} rang{" +
           EtatIndex(*FClasses.FIndexRang) + "} res=" + std::to_string(DernierResultat());
  }
  uint32_t CreerEleve(const char16_t* ANom, const char16_t* APrenom, const char16_t* AVille, uint32_t AClasse,
                      bool AActif = true) {
    TypeEleveT e = Eleve(ANom, APrenom, AVille, 0, AClasse, AActif);
    return FEleves.Creer(e);
  }

  TAssocParGenreValeurEtTable FAssoc;
  TXiClasseT FClasses;
  TXiEleveT FEleves;
  TXiLienT FLiens;
};

}  // namespace

TEST_F(ScenarioTables, UneJournee) {
  TypeClasseT c6a = Classe(u"6A", 2);
  TypeClasseT c5b = Classe(u"5B", 1);
  EXPECT_EQ(FClasses.Creer(c6a), 1u);
  EXPECT_EQ(FClasses.Creer(c5b), 2u);
  EXPECT_EQ(Classes(), "articles=[1, 2] libres=[] nom{liste=[2, 1] attente=[]} rang{liste=[] attente=[1, 2]} res=1");

  EXPECT_EQ(CreerEleve(u"Martin", u"Léa", u"Lyon", 1), 1u);
  EXPECT_EQ(CreerEleve(u"Bernard", u"Tom", u"Nice", 2, false), 2u);
  EXPECT_EQ(CreerEleve(u"Petit", u"Zoé", u"Lyon", 1), 3u);
  EXPECT_EQ(Eleves(),
            "articles=[1, 2, 3] libres=[] nom{liste=[2, 1, 3] attente=[]} ville{liste=[] attente=[1, 2, 3]} "
            "actifs{liste=[] attente=[1, 3]} res=1");

  // A duplicate name: refused, ident given back, nothing changed.
  EXPECT_THROW(CreerEleve(u"Martin", u"Léa", u"Paris", 2), EExceptionCreationImpossible);
  EXPECT_EQ(FEleves.DernierIdent(), 3u);
  EXPECT_EQ(Eleves(),
            "articles=[1, 2, 3] libres=[] nom{liste=[2, 1, 3] attente=[]} ville{liste=[] attente=[1, 2, 3]} "
            "actifs{liste=[] attente=[1, 3]} res=-2");

  // Reading the town index places its pending pupils.
  EXPECT_EQ(NumerosIndex(FEleves.FIndexVille), "[1, 3, 2]");

  // Tom becomes active (into the index of active pupils) and moves to Lyon.
  TypeEleveT tom;
  FEleves.LireArticle(2, tom);
  tom.Actif = true;
  tom.Adresse.Ville = u"Lyon";
  EXPECT_TRUE(FEleves.Modifier(2, tom));
  EXPECT_EQ(Eleves(),
            "articles=[1, 2, 3] libres=[] nom{liste=[2, 1, 3] attente=[]} ville{liste=[1, 3] attente=[2]} "
            "actifs{liste=[] attente=[1, 2, 3]} res=0");
  EXPECT_EQ(NumerosIndex(FEleves.FIndexVille), "[1, 2, 3]");

  // Léa leaves: number 1 becomes free and is given again.
  EXPECT_TRUE(FEleves.Supprimer(1));
  EXPECT_EQ(Eleves(),
            "articles=[2, 3] libres=[1] nom{liste=[2, 3] attente=[]} ville{liste=[2, 3] attente=[]} "
            "actifs{liste=[] attente=[2, 3]} res=0");
  EXPECT_EQ(CreerEleve(u"Durand", u"Max", u"Paris", 2), 1u);
  EXPECT_EQ(FEleves.GetIdentDeNumero(1), 4u);

  // The class 5B is referred to: it cannot go.
  EXPECT_THROW(FClasses.Supprimer(2), EExceptionReferencementArticleSurSuppression);
  TypeLienT lien{0, grEleve, 3, 0};
  EXPECT_EQ(FLiens.Creer(lien), 1u);
  EXPECT_THROW(FEleves.Supprimer(3), EExceptionReferencementArticleSurSuppression);

  // Nested lazy transactions: begin, begin, create, rollback.
  const std::string elevesAvant = Eleves();
  const std::string classesAvant = Classes();
  FEleves.DebuterTransaction();
  FEleves.DebuterTransaction();
  FClasses.DebuterTransaction();
  FClasses.DebuterTransaction();
  EXPECT_EQ(CreerEleve(u"Roux", u"Ana", u"Lille", 1), 4u);
  TypeClasseT c4c = Classe(u"4C", 0);
  EXPECT_EQ(FClasses.Creer(c4c), 3u);
  // Locating Tom in the town index places the pending pupils first.
  FEleves.Supprimer(2);
  EXPECT_EQ(Eleves(),
            "articles=[1, 3, 4] libres=[2] nom{liste=[1, 3, 4] attente=[]} ville{liste=[4, 3, 1] attente=[]} "
            "actifs{liste=[] attente=[1, 3, 4]} res=0");
  FEleves.Rollback();
  FClasses.Rollback();
  EXPECT_EQ(Eleves().substr(0, elevesAvant.size() - 5), elevesAvant.substr(0, elevesAvant.size() - 5));
  EXPECT_EQ(Classes().substr(0, classesAvant.size() - 5), classesAvant.substr(0, classesAvant.size() - 5));
  EXPECT_EQ(FEleves.NbTransactionsEnAttente(), 1u);
  EXPECT_EQ(FEleves.TransactionCourante(), nullptr);
  EXPECT_EQ(FEleves.DernierIdent(), 5u);
  // Nothing left to undo in the level still pending.
  FEleves.Rollback();
  FClasses.Rollback();
  EXPECT_FALSE(FEleves.EnTransaction());
  EXPECT_FALSE(FClasses.EnTransaction());

  // The end of the year: the tables are emptied.
  FLiens.Vider();
  FEleves.Vider();
  EXPECT_EQ(Eleves(),
            "articles=[] libres=[] nom{liste=[] attente=[]} ville{liste=[] attente=[]} actifs{liste=[] attente=[]} "
            "res=0");
  EXPECT_TRUE(FClasses.Supprimer(2));
  EXPECT_EQ(Classes(), "articles=[1] libres=[] nom{liste=[1] attente=[]} rang{liste=[] attente=[1]} res=0");
}

}  // namespace ScenarioTablesTest
