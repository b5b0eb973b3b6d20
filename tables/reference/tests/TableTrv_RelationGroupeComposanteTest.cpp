// The components of the groups: one relation per (group, component), the
// references by kind, the reserved empty group refused, and the finders of
// components, groups and classes.
#include "tables/structure/TableTrv_RelationGroupeComposante.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/GroupesEtPartiesEssai.h"

namespace TableTrv_RelationGroupeComposanteTest {

namespace {

using G = TypeGenreRessource;

class TableTrv_RelationGroupeComposanteTest : public ::testing::Test {
 protected:
  TableTrv_RelationGroupeComposanteTest() {
    FEssai.CreerArticlesInitiaux();
    FClasseA = FEssai.CreerClasse(u"6A");
    FClasseB = FEssai.CreerClasse(u"6B");
    FClasseC = FEssai.CreerClasse(u"6C");
    const uint32_t partition = FEssai.CreerPartition(u"Demi-groupes", FClasseA);
    FPartieA1 = FEssai.CreerPartie(u"G1", FClasseA, partition);
    FPartieA2 = FEssai.CreerPartie(u"G2", FClasseA, partition);
    FPartieB = FEssai.CreerPartie(u"B1", FClasseB, 0);
    FLatin = FEssai.CreerGroupe(u"Latin", u"LAT");
    FGrec = FEssai.CreerGroupe(u"Grec", u"GRE");
    FChinois = FEssai.CreerGroupe(u"Chinois", u"CHI");
  }

  std::string Texte(const TypeListeGenreRessourceEtNumero& AListe) {
    std::string texte;
    for (auto it = AListe.Iterateur(); it.EstValide();) {
      const TypeGenreRessourceEtNumero item = it.Suivant();
      if (!texte.empty()) texte += " ";
      texte += std::to_string(static_cast<int>(item.Genre)) + ":" + std::to_string(item.Numero);
    }
    return texte;
  }

  TGroupesEtPartiesEssai FEssai;
  uint32_t FClasseA = 0, FClasseB = 0, FClasseC = 0;
  uint32_t FPartieA1 = 0, FPartieA2 = 0, FPartieB = 0;
  uint32_t FLatin = 0, FGrec = 0, FChinois = 0;
};

TEST_F(TableTrv_RelationGroupeComposanteTest, ComposanteUneFoisParGroupe) {
  EXPECT_EQ(FEssai.CreerRelation(FLatin, G::Classe, FClasseA), 1u);
  EXPECT_THROW(FEssai.CreerRelation(FLatin, G::Classe, FClasseA), EExceptionCreationImpossible);
  // The same number as another kind, or in another group.
  EXPECT_EQ(FEssai.CreerRelation(FLatin, G::PartieDivision, FClasseA), 2u);
  EXPECT_EQ(FEssai.CreerRelation(FGrec, G::Classe, FClasseA), 3u);
}

TEST_F(TableTrv_RelationGroupeComposanteTest, ReferencesRefusees) {
  // The reserved empty group has no components.
  EXPECT_THROW(FEssai.CreerRelation(FEssai.Groupes->NumeroGroupeVide(), G::Classe, FClasseA),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelation(0, G::Classe, FClasseA), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelation(40, G::Classe, FClasseA), EExceptionReferencementInvalide);
  // The component is looked up in the table of its kind.
  EXPECT_THROW(FEssai.CreerRelation(FLatin, G::PartieDivision, 40), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelation(FLatin, G::Classe, 40), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelation(FLatin, G::Groupe, 40), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelation(FLatin, G::Classe, 0), EExceptionReferencementInvalide);
  EXPECT_NE(FEssai.CreerRelation(FLatin, G::Groupe, FGrec), 0u);
  EXPECT_NE(FEssai.CreerRelation(FLatin, G::PartieDivision, FPartieB), 0u);
  EXPECT_EQ(FEssai.Relations->NbArticles(), 2u);
  // Components and groups in use stay.
  EXPECT_THROW(FEssai.Parties->Supprimer(FPartieB), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(FEssai.Groupes->Supprimer(FLatin), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(FEssai.Groupes->Supprimer(FGrec), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FEssai.Groupes->Supprimer(FChinois));
}

TEST_F(TableTrv_RelationGroupeComposanteTest, RelationsEtComposantes) {
  const uint32_t r1 = FEssai.CreerRelation(FLatin, G::PartieDivision, FPartieA2);
  const uint32_t r2 = FEssai.CreerRelation(FLatin, G::Classe, FClasseB);
  const uint32_t r3 = FEssai.CreerRelation(FLatin, G::PartieDivision, FPartieA1);
  const uint32_t r4 = FEssai.CreerRelation(FGrec, G::PartieDivision, FPartieA1);
  const uint32_t r5 = FEssai.CreerRelation(FLatin, G::Groupe, FChinois);
  EXPECT_EQ(FEssai.Relations->GetNumeroRelation(FLatin, G::PartieDivision, FPartieA1), r3);
  EXPECT_EQ(FEssai.Relations->GetNumeroRelation(FGrec, G::PartieDivision, FPartieA1), r4);
  EXPECT_EQ(FEssai.Relations->GetNumeroRelation(FGrec, G::Classe, FPartieA1), 0u);
  // (kind, component) order.
  const std::string attendu =
      std::to_string(r5) + ", " + std::to_string(r2) + ", " + std::to_string(r3) + ", " + std::to_string(r1);
  EXPECT_EQ(TexteNumeros(FEssai.Relations->GetRelationsDeGroupe(FLatin)), "[" + attendu + "]");
  EXPECT_EQ(TexteNumeros(FEssai.Relations->GetRelationsDeComposante(FPartieA1, G::PartieDivision)),
            "[" + std::to_string(r3) + ", " + std::to_string(r4) + "]");
  EXPECT_EQ(TexteNumeros(FEssai.Relations->GetRelationsDeComposante(FPartieA1, G::Classe)), "[]");

  TypeListeGenreRessourceEtNumero composantes;
  composantes.Ajouter(CreerGenreRessourceEtNumero(G::Salle, 1));
  FEssai.Relations->GetComposantesDeGroupe(FLatin, composantes);
  EXPECT_EQ(Texte(composantes), "1:" + std::to_string(FChinois) + " 2:" + std::to_string(FClasseB) +
                                    " 3:" + std::to_string(FPartieA1) + " 3:" + std::to_string(FPartieA2));
  TypeEnsembleGenreRessourceEtNumero ensemble;
  FEssai.Relations->GetEnsembleComposantesDeGroupe(FLatin, ensemble);
  EXPECT_EQ(ensemble.Count(), 4);
  EXPECT_TRUE(ensemble.Contient(CreerGenreRessourceEtNumero(G::Classe, FClasseB)));
  FEssai.Relations->GetEnsembleComposantesDeGroupe(FChinois, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);

  EXPECT_EQ(TexteNumeros(FEssai.Relations->GetComposantesDeGenre(G::PartieDivision, FLatin)),
            "[" + std::to_string(FPartieA1) + ", " + std::to_string(FPartieA2) + "]");
  EXPECT_EQ(TexteNumeros(FEssai.Relations->GetPartiesDeGroupe(FLatin)),
            "[" + std::to_string(FPartieA1) + ", " + std::to_string(FPartieA2) + "]");
  EXPECT_EQ(TexteNumeros(FEssai.Relations->GetClassesComposantesDeGroupe(FLatin)),
            "[" + std::to_string(FClasseB) + "]");
  EXPECT_EQ(TexteNumeros(FEssai.Relations->GetClassesComposantesDeGroupe(FGrec)), "[]");
}

TEST_F(TableTrv_RelationGroupeComposanteTest, GroupesDeComposante) {
  FEssai.CreerRelation(FChinois, G::PartieDivision, FPartieA1);
  FEssai.CreerRelation(FLatin, G::PartieDivision, FPartieA1);
  FEssai.CreerRelation(FGrec, G::Classe, FPartieA1);
  TypeListeGenreRessourceEtNumero groupes;
  FEssai.Relations->GetGroupesDeComposante(G::PartieDivision, FPartieA1, groupes);
  // By group number, each as a (Groupe, number) pair.
  EXPECT_EQ(Texte(groupes), "1:" + std::to_string(FLatin) + " 1:" + std::to_string(FChinois));
  EXPECT_EQ(TexteNumeros(FEssai.Relations->GetNumerosGroupesDeComposante(G::PartieDivision, FPartieA1)),
            "[" + std::to_string(FLatin) + ", " + std::to_string(FChinois) + "]");
  FEssai.Relations->GetGroupesDeComposante(G::PartieDivision, FPartieB, groupes);
  EXPECT_EQ(groupes.Count(), 0);
}

TEST_F(TableTrv_RelationGroupeComposanteTest, ClassesDeGroupe) {
  // A class and a part of that same class: the class once.
  FEssai.CreerRelation(FLatin, G::PartieDivision, FPartieA1);
  FEssai.CreerRelation(FLatin, G::Classe, FClasseA);
  FEssai.CreerRelation(FLatin, G::PartieDivision, FPartieA2);
  FEssai.CreerRelation(FLatin, G::PartieDivision, FPartieB);
  FEssai.CreerRelation(FLatin, G::Groupe, FGrec);
  TypeEnsembleCardinal classes;
  classes.Ajouter(99);
  FEssai.Relations->GetClassesDeGroupe(FLatin, classes);
  EXPECT_EQ(TexteNumeros(classes), "[" + std::to_string(FClasseA) + ", " + std::to_string(FClasseB) + "]");
  FEssai.Relations->GetClassesDeGroupe(FGrec, classes);
  EXPECT_EQ(classes.Count(), 0);
}

TEST_F(TableTrv_RelationGroupeComposanteTest, ComposanteCommune) {
  FEssai.CreerRelation(FLatin, G::PartieDivision, FPartieA1);
  FEssai.CreerRelation(FLatin, G::Classe, FClasseB);
  FEssai.CreerRelation(FGrec, G::Classe, FClasseC);
  FEssai.CreerRelation(FGrec, G::PartieDivision, FPartieA1);
  FEssai.CreerRelation(FChinois, G::Classe, FClasseC);
  FEssai.CreerRelation(FChinois, G::PartieDivision, FPartieA2);
  const struct {
    uint32_t a, b;
    bool commune;
  } kCas[] = {{FLatin, FGrec, true},  {FGrec, FChinois, true}, {FLatin, FChinois, false},
              {FLatin, FLatin, true}, {FLatin, 40, false},     {40, 41, false}};
  for (const auto& c : kCas)
    EXPECT_EQ(FEssai.Relations->GroupesOntComposanteCommune(c.a, c.b), c.commune) << c.a << "/" << c.b;
  // A class and a part of it are different components.
  EXPECT_FALSE(FEssai.Relations->GroupesOntComposanteCommune(FLatin, FChinois));
}

}  // namespace

}  // namespace TableTrv_RelationGroupeComposanteTest
