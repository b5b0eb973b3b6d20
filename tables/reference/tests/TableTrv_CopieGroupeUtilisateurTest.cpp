// The copies of user groups: by source (a source has one copy at most,
// copies without source are unlimited and never found by source) and by name
// (a copy without source preferred, then the lowest number).
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BasePersonnelsEssai.h"

namespace TableTrv_CopieGroupeUtilisateurTest {

TEST(TableTrv_CopieGroupeUtilisateur, UneCopieParSource) {
  TBasePersonnelsEssai base;
  const uint32_t profs = base.CreerCopieGroupe(u"Professeurs", 4);
  const uint32_t sansSource1 = base.CreerCopieGroupe(u"Anciens", 0);
  const uint32_t sansSource2 = base.CreerCopieGroupe(u"Autres", 0);
  EXPECT_NE(sansSource1, 0u);
  EXPECT_NE(sansSource2, 0u);
  // A second copy of the same source is refused, even under another name.
  EXPECT_THROW(base.CreerCopieGroupe(u"Professeurs bis", 4), EExceptionCreationImpossible);
  EXPECT_EQ(base.B.CopiesGroupes->NbArticles(), 3u);

  EXPECT_EQ(base.B.CopiesGroupes->GetNumeroCopieDOriginal(4), profs);
  EXPECT_EQ(base.B.CopiesGroupes->GetNumeroCopieDOriginal(5), 0u);
  // Copies without source are out of the index: 0 finds none.
  EXPECT_EQ(base.B.CopiesGroupes->GetNumeroCopieDOriginal(0), 0u);

  // Once its source is gone, a copy no longer stands in the way.
  TypeCopieGroupeUtilisateur copie;
  base.B.CopiesGroupes->LireArticle(profs, copie);
  copie.NumeroOriginal = 0;
  EXPECT_TRUE(base.B.CopiesGroupes->Modifier(profs, copie));
  EXPECT_EQ(base.B.CopiesGroupes->GetNumeroCopieDOriginal(4), 0u);
  EXPECT_NE(base.CreerCopieGroupe(u"Professeurs", 4), 0u);
  EXPECT_TRUE(base.B.CopiesGroupes->EstModifiable(profs));
  EXPECT_TRUE(base.B.CopiesGroupes->EstSupprimable(profs));
}

TEST(TableTrv_CopieGroupeUtilisateur, CopieDeNom) {
  TBasePersonnelsEssai base;
  auto& copies = *base.B.CopiesGroupes;
  const uint32_t avecSource = base.CreerCopieGroupe(u"Direction", 7);
  EXPECT_EQ(copies.GetNumeroCopieDeNom(u"Direction"), avecSource);
  EXPECT_EQ(copies.GetNumeroCopieDeNom(u"Vie scolaire"), 0u);

  // Among homonyms, the first without source wins, whatever its number.
  const uint32_t sansSource1 = base.CreerCopieGroupe(u"Direction", 0);
  const uint32_t sansSource2 = base.CreerCopieGroupe(u"Direction", 0);
  EXPECT_EQ(copies.GetNumeroCopieDeNom(u"Direction"), sansSource1);
  EXPECT_TRUE(copies.Supprimer(sansSource1));
  EXPECT_EQ(copies.GetNumeroCopieDeNom(u"Direction"), sansSource2);
  EXPECT_TRUE(copies.Supprimer(sansSource2));
  // When all have a source, the lowest number.
  const uint32_t autreSource = base.CreerCopieGroupe(u"Direction", 8);
  EXPECT_LT(avecSource, autreSource);
  EXPECT_EQ(copies.GetNumeroCopieDeNom(u"Direction"), avecSource);
}

}  // namespace TableTrv_CopieGroupeUtilisateurTest
