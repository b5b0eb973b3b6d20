// Class parts that may not be taught at the same time.
#include <gtest/gtest.h>

#include "queries/tests/ElevesEssai.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"

namespace Requetes_PartiesDeClasseTest {

namespace {

constexpr TypeGenreRessource kPartieIncompatible = TypeGenreRessource::PartieDivision;

}  // namespace

TEST(Requetes_PartiesDeClasse, UnePartieAvecElleMemeCompatible) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t p = e.PartieDe(e.Partition(a, true), u"P");
  bool memePartition = true;
  TypeEnsembleCardinal groupes;
  TypeEnsembleCardinal cours;
  EXPECT_FALSE(e.PartiesDeClasse->PartiesIncompatibles(p, p, true, memePartition, groupes, cours));
  EXPECT_FALSE(memePartition);
}

TEST(Requetes_PartiesDeClasse, MemePartitionAGroupesVariablesSansCours) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t partition = e.Partition(a, true);
  const uint32_t p1 = e.PartieDe(partition, u"P1");
  const uint32_t p2 = e.PartieDe(partition, u"P2");
  bool memePartition = false;
  TypeEnsembleCardinal groupes;
  TypeEnsembleCardinal cours;
  EXPECT_TRUE(e.PartiesDeClasse->PartiesIncompatibles(p1, p2, false, memePartition, groupes, cours));
  EXPECT_TRUE(memePartition);
  EXPECT_EQ(cours.Count(), 0);
  // An ordinary partition is not enough.
  const uint32_t autre = e.Partition(a, false);
  const uint32_t q1 = e.PartieDe(autre, u"Q1");
  const uint32_t q2 = e.PartieDe(autre, u"Q2");
  EXPECT_FALSE(e.PartiesDeClasse->PartiesIncompatibles(q1, q2, false, memePartition, groupes, cours));
  EXPECT_FALSE(memePartition);
}

TEST(Requetes_PartiesDeClasse, GroupeCommun) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t p1 = e.Partie(a, u"P1");
  const uint32_t p2 = e.Partie(a, u"P2");
  const uint32_t g = e.Groupe(u"G");
  e.Composer(g, kPartieIncompatible, p1);
  e.Composer(g, kPartieIncompatible, p2);
  bool memePartition = false;
  TypeEnsembleCardinal groupes;
  TypeEnsembleCardinal cours;
  EXPECT_TRUE(e.PartiesDeClasse->PartiesIncompatibles(p1, p2, false, memePartition, groupes, cours));
  ASSERT_EQ(groupes.Count(), 1);
  EXPECT_EQ(groupes.Element(0), g);
}

TEST(Requetes_PartiesDeClasse, CoursSimultanes) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t p1 = e.Partie(a, u"P1");
  const uint32_t p2 = e.Partie(a, u"P2");
  const uint32_t coursP2 = e.Cours(10, 2);
  e.Lier(coursP2, kPartieIncompatible, p2);
  const uint32_t ailleurs = e.Cours(20, 2);
  e.Lier(ailleurs, kPartieIncompatible, p1);
  bool memePartition = false;
  bool avecCours = true;
  EXPECT_FALSE(e.PartiesDeClasse->PartiesEnConflit(p1, p2, memePartition, avecCours));
  EXPECT_FALSE(avecCours);

  // A course of the first part overlapping the second part's course.
  const uint32_t chevauchant = e.Cours(11, 2);
  e.Lier(chevauchant, kPartieIncompatible, p1);
  EXPECT_TRUE(e.PartiesDeClasse->PartiesEnConflit(p1, p2, memePartition, avecCours));
  EXPECT_TRUE(avecCours);
  TypeEnsembleCardinal groupes;
  TypeEnsembleCardinal cours;
  EXPECT_TRUE(e.PartiesDeClasse->PartiesIncompatibles(p1, p2, true, memePartition, groupes, cours));
  ASSERT_EQ(cours.Count(), 1);
  EXPECT_EQ(cours.Element(0), coursP2);
}

TEST(Requetes_PartiesDeClasse, CoursDeLaClasseOuCommun) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t p1 = e.Partie(a, u"P1");
  const uint32_t p2 = e.Partie(a, u"P2");
  const uint32_t coursP2 = e.Cours(10, 2);
  e.Lier(coursP2, kPartieIncompatible, p2);
  // The whole class at the same time occupies the first part.
  const uint32_t classeEntiere = e.Cours(10, 1);
  e.Lier(classeEntiere, TypeGenreRessource::Classe, a);
  bool memePartition = false;
  bool avecCours = false;
  EXPECT_TRUE(e.PartiesDeClasse->PartiesEnConflit(p1, p2, memePartition, avecCours));

  // A part out of teaching is never occupied.
  TypePartieDeClasse partie{};
  e.Base->XiPartieDeClasse()->LireArticle(p1, partie);
  partie.HorsEnseignement = true;
  e.Base->XiPartieDeClasse()->ModifierArticle(p1, partie);
  EXPECT_FALSE(e.PartiesDeClasse->PartiesEnConflit(p1, p2, memePartition, avecCours));
}

TEST(Requetes_PartiesDeClasse, DansLeMemeCours) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t p1 = e.Partie(a, u"P1");
  const uint32_t p2 = e.Partie(a, u"P2");
  // Not placed: only the links themselves count.
  const uint32_t cours = e.Cours(10, 2, DomaineComplet, SemaineAB, TypeEtatCours::APoser);
  e.Lier(cours, kPartieIncompatible, p2, SemainesEssai(1, 10));
  e.Lier(cours, kPartieIncompatible, p1, SemainesEssai(11, 20));
  bool memePartition = false;
  bool avecCours = false;
  EXPECT_FALSE(e.PartiesDeClasse->PartiesEnConflit(p1, p2, memePartition, avecCours));
  e.Lier(cours, kPartieIncompatible, p1, SemainesEssai(5, 5));
  EXPECT_TRUE(e.PartiesDeClasse->PartiesEnConflit(p1, p2, memePartition, avecCours));
}

}  // namespace Requetes_PartiesDeClasseTest
