// The links of staff to resources: one link per member and resource, the
// references (the member, and the resource in the table of its genre), and
// the lookups by member and by resource.
#include "tables/people/TableTrv_RelationPersonnelRessource.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/RelationsPersonnelsElevesEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_RelationPersonnelRessourceTest {

namespace {

using G = TypeGenreRessource;

}  // namespace

TEST(TableTrv_RelationPersonnelRessource, UnLienParMembreEtRessource) {
  TRelationsPersonnelsElevesEssai essai;
  const uint32_t cpe = essai.CreerPersonnel(u"CPE");
  const uint32_t classe = essai.CreerClasse(u"6A");
  const uint32_t groupe = essai.CreerGroupe(u"Latin");
  const uint32_t r1 = essai.CreerRelationPersonnel(cpe, G::Classe, classe);
  EXPECT_THROW(essai.CreerRelationPersonnel(cpe, G::Classe, classe), EExceptionCreationImpossible);
  // The same number in another genre is another resource.
  const uint32_t r2 = essai.CreerRelationPersonnel(cpe, G::Groupe, groupe);
  EXPECT_NE(r1, r2);
  EXPECT_EQ(essai.RelationsPersonnel->GetNumeroRelation(cpe, G::Classe, classe), r1);
  EXPECT_EQ(essai.RelationsPersonnel->GetNumeroRelation(cpe, G::Groupe, groupe), r2);
  EXPECT_EQ(essai.RelationsPersonnel->GetNumeroRelation(cpe, G::PartieDivision, classe), 0u);

  // A new link is cleared only.
  TypeRelationPersonnelRessource nouvelle;
  nouvelle.NumeroPersonnel = 3;
  nouvelle.GenreRessource = G::Salle;
  nouvelle.NumeroRessource = 4;
  essai.RelationsPersonnel->InitialiserArticle(nouvelle);
  EXPECT_EQ(nouvelle.NumeroPersonnel, 0u);
  EXPECT_EQ(nouvelle.GenreRessource, G::Professeur);
  EXPECT_EQ(nouvelle.NumeroRessource, 0u);
}

TEST(TableTrv_RelationPersonnelRessource, ReferencesParGenre) {
  TRelationsPersonnelsElevesEssai essai;
  const uint32_t membre = essai.CreerPersonnel(u"SURVEILLANT");
  const uint32_t classe = essai.CreerClasse(u"5B");
  const struct {
    G genre;
    uint32_t existant;
  } cas[] = {
      {G::Professeur, essai.CreerProfesseur(u"MARTIN")},
      {G::Groupe, essai.CreerGroupe(u"Grec")},
      {G::Classe, classe},
      {G::PartieDivision, essai.CreerPartie(u"Demi-groupe", classe)},
      {G::Salle, essai.CreerSalle(u"Salle 12")},
  };
  for (const auto& c : cas) {
    const auto nom = static_cast<int>(c.genre);
    EXPECT_NE(essai.CreerRelationPersonnel(membre, c.genre, c.existant), 0u) << nom;
    EXPECT_THROW(essai.CreerRelationPersonnel(membre, c.genre, 99), EExceptionReferencementInvalide) << nom;
    EXPECT_THROW(essai.CreerRelationPersonnel(membre, c.genre, 0), EExceptionReferencementInvalide) << nom;
  }
  // Naming no member, or one that does not exist, is refused.
  EXPECT_THROW(essai.CreerRelationPersonnel(0, G::Classe, classe), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationPersonnel(99, G::Classe, classe), EExceptionReferencementInvalide);
  // A member still linked cannot go.
  EXPECT_THROW(essai.Personnels.B.Personnels->Supprimer(membre), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationPersonnelRessource, RecherchesParMembreEtRessource) {
  TRelationsPersonnelsElevesEssai essai;
  auto& relations = *essai.RelationsPersonnel;
  const uint32_t a = essai.CreerPersonnel(u"A");
  const uint32_t b = essai.CreerPersonnel(u"B");
  const uint32_t c = essai.CreerPersonnel(u"C");
  const uint32_t c6 = essai.CreerClasse(u"6A");
  const uint32_t c5 = essai.CreerClasse(u"5A");
  const uint32_t g = essai.CreerGroupe(u"Latin");
  const uint32_t r1 = essai.CreerRelationPersonnel(b, G::Classe, c5);
  const uint32_t r2 = essai.CreerRelationPersonnel(a, G::Classe, c5);
  const uint32_t r3 = essai.CreerRelationPersonnel(a, G::Classe, c6);
  const uint32_t r4 = essai.CreerRelationPersonnel(a, G::Groupe, g);

  // Index order: equal keys by number.
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDePersonnel(a)), TexteNumerosEssai({r2, r3, r4}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDePersonnel(c)), "[]");
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDeRessource(c5, G::Classe)), TexteNumerosEssai({r1, r2}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDeRessource(c5, G::Groupe)), "[]");
  // Sets: ascending numbers.
  EXPECT_EQ(TexteNumeros(relations.GetRessourcesDePersonnel(a, G::Classe)), TexteNumerosEssai({c6, c5}));
  EXPECT_EQ(TexteNumeros(relations.GetRessourcesDePersonnel(a, G::Groupe)), TexteNumerosEssai({g}));
  EXPECT_EQ(TexteNumeros(relations.GetPersonnelsDeRessource(c5, G::Classe)), TexteNumerosEssai({a, b}));
  EXPECT_TRUE(relations.EstLieAClasse(a, c6));
  EXPECT_FALSE(relations.EstLieAClasse(b, c6));
  EXPECT_FALSE(relations.EstLieAClasse(a, 99));
  EXPECT_TRUE(relations.EstLieARessource(a));
  EXPECT_TRUE(relations.EstLieARessource(b));
  EXPECT_FALSE(relations.EstLieARessource(c));
}

}  // namespace TableTrv_RelationPersonnelRessourceTest
