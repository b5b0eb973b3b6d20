// Levels of courses and of a teacher's courses.
#include "queries/Requetes_Niveau.h"

#include <gtest/gtest.h>

#include "queries/tests/NotationEssai.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_NiveauTest {

TEST(Requetes_Niveau, NiveauxDesClassesEtDesGroupesDuCours) {
  TNotationEssai e;
  TypeNiveau niveau{};
  niveau.Libelle = u"3e";
  const uint32_t troisieme = CreerLigne(*e.Base->XiNiveau(), niveau);
  niveau.Libelle = u"4e";
  const uint32_t quatrieme = CreerLigne(*e.Base->XiNiveau(), niveau);
  const uint32_t c3 = e.ClasseNotee(u"3A", TypeGenreNotation::Trimestrielle, troisieme);
  const uint32_t c4 = e.ClasseNotee(u"4A", TypeGenreNotation::Trimestrielle, quatrieme);
  const uint32_t groupe = e.Groupe(u"LATIN");
  const uint32_t eleve = e.Eleve(u"Durand");
  e.Inscrire(eleve, TypeGenreRessource::Classe, c4, e.Debut(), e.Fin());
  e.Inscrire(eleve, TypeGenreRessource::Groupe, groupe, e.Debut(), e.Fin());
  const uint32_t prof = e.Professeur(u"Martin");

  const uint32_t coursClasse = e.Cours(0, 1);
  e.Lier(coursClasse, TypeGenreRessource::Classe, c3);
  e.Lier(coursClasse, TypeGenreRessource::Professeur, prof);
  const uint32_t coursGroupe = e.Cours(2, 1);
  e.Lier(coursGroupe, TypeGenreRessource::Groupe, groupe);
  e.Lier(coursGroupe, TypeGenreRessource::Professeur, prof);
  const uint32_t permanence = e.Cours(4, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, EnseignementPermanence);
  e.Lier(permanence, TypeGenreRessource::Classe, c3);
  e.Lier(permanence, TypeGenreRessource::Professeur, prof);

  TypeEnsembleCardinal niveaux;
  e.Niveaux->NiveauxDeCours(coursGroupe, niveaux);
  ASSERT_EQ(niveaux.Count(), 1);
  EXPECT_EQ(niveaux.Element(0), quatrieme);
  e.Niveaux->NiveauxDeCours(9999, niveaux);
  EXPECT_EQ(niveaux.Count(), 0);

  const TypeEnsembleStatutsCours normaux{EnseignementNormal};
  e.Niveaux->NiveauxDeRessource(prof, normaux, DomaineComplet, true, niveaux);
  EXPECT_EQ(niveaux.Count(), 2);
  TypeEnsembleCardinal cours;
  e.Niveaux->CoursDeRessourceDeNiveau(prof, troisieme, normaux, DomaineComplet, true, cours);
  ASSERT_EQ(cours.Count(), 1);
  EXPECT_EQ(cours.Element(0), coursClasse);
  e.Niveaux->CoursDeRessourceDeNiveau(prof, troisieme, TypeEnsembleStatutsCours{EnseignementPermanence},
                                      DomaineComplet, true, cours);
  ASSERT_EQ(cours.Count(), 1);
  EXPECT_EQ(cours.Element(0), permanence);
}

}  // namespace Requetes_NiveauTest
