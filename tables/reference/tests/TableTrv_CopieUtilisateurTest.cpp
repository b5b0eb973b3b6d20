// The copies of users: the same finders as the group copies, the user copies
// of a group copy, and the reference to the group copy.
#include "tables/people/TableTrv_CopieUtilisateur.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BasePersonnelsEssai.h"

namespace TableTrv_CopieUtilisateurTest {

namespace {

std::vector<uint32_t> Vecteur(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AListe.Count(); ++i) v.push_back(AListe.Element(i));
  return v;
}

}  // namespace

TEST(TableTrv_CopieUtilisateur, UneCopieParSourceEtCopieDeNom) {
  TBasePersonnelsEssai base;
  auto& copies = *base.B.CopiesUtilisateurs;
  const uint32_t dupont = base.CreerCopieUtilisateur(u"DUPONT", 3, 0);
  EXPECT_THROW(base.CreerCopieUtilisateur(u"DURAND", 3, 0), EExceptionCreationImpossible);
  const uint32_t sansSource = base.CreerCopieUtilisateur(u"DUPONT", 0, 0);
  const uint32_t sansSource2 = base.CreerCopieUtilisateur(u"DUPONT", 0, 0);
  EXPECT_NE(sansSource2, 0u);
  EXPECT_EQ(copies.GetNumeroCopieDOriginal(3), dupont);
  EXPECT_EQ(copies.GetNumeroCopieDOriginal(0), 0u);
  EXPECT_EQ(copies.GetNumeroCopieDOriginal(9), 0u);
  // Without source preferred to with source, the lowest number among equals.
  EXPECT_EQ(copies.GetNumeroCopieDeNom(u"DUPONT"), sansSource);
  EXPECT_EQ(copies.GetNumeroCopieDeNom(u"DURAND"), 0u);
}

TEST(TableTrv_CopieUtilisateur, CopiesDeGroupeEtReference) {
  TBasePersonnelsEssai base;
  auto& copies = *base.B.CopiesUtilisateurs;
  const uint32_t profs = base.CreerCopieGroupe(u"Professeurs", 1);
  const uint32_t admin = base.CreerCopieGroupe(u"Administratifs", 2);
  const uint32_t a = base.CreerCopieUtilisateur(u"A", 10, profs);
  const uint32_t b = base.CreerCopieUtilisateur(u"B", 11, admin);
  const uint32_t c = base.CreerCopieUtilisateur(u"C", 12, profs);
  // A copy without group copy is accepted.
  const uint32_t d = base.CreerCopieUtilisateur(u"D", 13, 0);
  EXPECT_EQ(Vecteur(copies.GetCopiesDeGroupe(profs)), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(Vecteur(copies.GetCopiesDeGroupe(admin)), (std::vector<uint32_t>{b}));
  EXPECT_EQ(Vecteur(copies.GetCopiesDeGroupe(0)), (std::vector<uint32_t>{d}));
  EXPECT_TRUE(Vecteur(copies.GetCopiesDeGroupe(99)).empty());

  // A group copy that does not exist is refused.
  EXPECT_THROW(base.CreerCopieUtilisateur(u"E", 14, 99), EExceptionReferencementInvalide);
  // A group copy still named by a user copy cannot go.
  EXPECT_THROW(base.B.CopiesGroupes->Supprimer(admin), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(copies.Supprimer(b));
  EXPECT_TRUE(base.B.CopiesGroupes->Supprimer(admin));
}

}  // namespace TableTrv_CopieUtilisateurTest
