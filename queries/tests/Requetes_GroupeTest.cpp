// What a group's pupils tell about it: classes, levels, marking kinds.
#include <gtest/gtest.h>

#include "queries/tests/ElevesEssai.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_GroupeTest {

namespace {

constexpr TypeGenreRessource kGroupeEssai = TypeGenreRessource::Groupe;
constexpr TypeGenreRessource kClasseEssai = TypeGenreRessource::Classe;

}  // namespace

TEST(Requetes_Groupe, GenreDeNotationDesClassesDuGroupe) {
  struct Cas {
    const char* nom;
    TypeGenreNotation premiere;
    TypeGenreNotation seconde;
    TypeGenreNotation attendu;
  };
  const Cas cas[] = {
      {"trimestre et semestre", TypeGenreNotation::Trimestrielle, TypeGenreNotation::Semestrielle,
       TypeGenreNotation::Multiple},
      {"deux trimestres", TypeGenreNotation::Trimestrielle, TypeGenreNotation::Trimestrielle,
       TypeGenreNotation::Trimestrielle},
      {"une classe multiple", TypeGenreNotation::Multiple, TypeGenreNotation::Multiple, TypeGenreNotation::Multiple},
  };
  for (const Cas& c : cas) {
    TElevesEssai e;
    const uint32_t a = e.ClasseNotee(u"A", c.premiere);
    const uint32_t b = e.ClasseNotee(u"B", c.seconde);
    const uint32_t g = e.Groupe(u"G");
    const uint32_t un = e.Eleve(u"Un");
    const uint32_t deux = e.Eleve(u"Deux");
    e.Inscrire(un, kClasseEssai, a, e.Debut(), e.Fin());
    e.Inscrire(deux, kClasseEssai, b, e.Debut(), e.Fin());
    e.Inscrire(un, kGroupeEssai, g, e.Debut(), e.Fin());
    e.Inscrire(deux, kGroupeEssai, g, e.Debut(), e.Fin());
    EXPECT_EQ(e.Groupes->GenreNotationDeGroupeSurAnnee(g), c.attendu) << c.nom;
  }
}

TEST(Requetes_Groupe, GroupeSansEleveNiClasse) {
  TElevesEssai e;
  const uint32_t g = e.Groupe(u"Vide");
  EXPECT_EQ(e.Groupes->GenreNotationDeGroupeSurAnnee(g), TypeGenreNotation::Aucun);
  EXPECT_EQ(e.Groupes->NiveauDeGroupe(g, e.Debut(), e.Fin()), 0u);
  EXPECT_FALSE(e.Groupes->GroupeConcerneClasse(g, 0));
  EXPECT_FALSE(e.Groupes->GroupeConcerneClasse(0, 3));
  EXPECT_FALSE(e.Groupes->GroupeLieAPersonnel(1, g));
}

TEST(Requetes_Groupe, NiveauxEtClassesDuGroupe) {
  TElevesEssai e;
  const uint32_t a = e.ClasseNotee(u"A", TypeGenreNotation::Trimestrielle, 7);
  const uint32_t b = e.ClasseNotee(u"B", TypeGenreNotation::Trimestrielle, 7);
  const uint32_t c = e.ClasseNotee(u"C", TypeGenreNotation::Trimestrielle, 8);
  const uint32_t g = e.Groupe(u"G");
  const uint32_t un = e.Eleve(u"Un");
  const uint32_t deux = e.Eleve(u"Deux");
  const uint32_t trois = e.Eleve(u"Trois");
  e.Inscrire(un, kClasseEssai, a, e.Debut(), e.Fin());
  e.Inscrire(deux, kClasseEssai, b, e.Debut(), e.Fin());
  e.Inscrire(trois, kClasseEssai, c, e.Debut(), e.Fin());
  e.Inscrire(un, kGroupeEssai, g, e.Debut(), e.Fin());
  e.Inscrire(deux, kGroupeEssai, g, e.Debut(), e.Fin());
  // The third pupil joins in the second half of the year.
  e.Inscrire(trois, kGroupeEssai, g, EncodeDate(2026, 2, 2), e.Fin());

  EXPECT_EQ(e.Groupes->NiveauDeGroupe(g, e.Debut(), EncodeDate(2026, 1, 30)), 7u);
  EXPECT_EQ(e.Groupes->NiveauDeGroupe(g, e.Debut(), e.Fin()), 0u);
  TypeEnsembleCardinal niveaux;
  e.Groupes->NiveauxDeGroupeSurAnnee(g, niveaux);
  EXPECT_EQ(niveaux.Count(), 2);
  EXPECT_TRUE(e.Groupes->GroupeConcerneClasse(g, c));
  TypeEnsembleCardinal groupes;
  e.Groupes->GroupesDesElevesDeClasseSurAnnee(a, groupes);
  EXPECT_EQ(groupes.Count(), 1);

  TypeRelationPersonnelRessource relation{};
  relation.NumeroPersonnel = 4;
  relation.GenreRessource = kClasseEssai;
  relation.NumeroRessource = c;
  CreerLigne(*e.Base->XiRelationPersonnelRessource(), relation);
  EXPECT_TRUE(e.Groupes->GroupeLieAPersonnel(4, g));
  EXPECT_FALSE(e.Groupes->GroupeLieAPersonnel(5, g));
}

TEST(Requetes_Groupe, GenreDeNotationHorsEnumerationIgnore) {
  TElevesEssai e;
  const uint32_t abimee = e.ClasseNotee(u"A", static_cast<TypeGenreNotation>(200));
  const uint32_t b = e.ClasseNotee(u"B", TypeGenreNotation::Annuelle);
  const uint32_t g = e.Groupe(u"G");
  const uint32_t un = e.Eleve(u"Un");
  const uint32_t deux = e.Eleve(u"Deux");
  e.Inscrire(un, kClasseEssai, abimee, e.Debut(), e.Fin());
  e.Inscrire(deux, kClasseEssai, b, e.Debut(), e.Fin());
  e.Inscrire(un, kGroupeEssai, g, e.Debut(), e.Fin());
  e.Inscrire(deux, kGroupeEssai, g, e.Debut(), e.Fin());
  EXPECT_EQ(e.Groupes->GenreNotationDeGroupeSurAnnee(g), TypeGenreNotation::Annuelle);
}

}  // namespace Requetes_GroupeTest
