// The occupation cache: a dictionary of week domains per resource, owned
// by its query object.
#include <gtest/gtest.h>

#include "queries/Requetes_CacheOccupation.h"
#include "queries/tests/CoursRessourceEssai.h"

namespace Requetes_CacheOccupationTest {

namespace {

TypeGenreRessourceEtNumeroPacked Requetes_CacheOccupationTest_Salle(uint32_t ANumero) {
  TypeGenreRessourceEtNumeroPacked ressource;
  ressource.Genre = TypeGenreRessource::Salle;
  ressource.Numero = ANumero;
  return ressource;
}

TEST(Requetes_CacheOccupation, AjouterEtEnleverDesSemaines) {
  TDomaineParRessource domaines;
  const auto salle = Requetes_CacheOccupationTest_Salle(4);
  TypeDomaine domaine;
  EXPECT_FALSE(domaines.Chercher(salle, domaine));
  domaines.Enlever(salle, SemainesEssai(1, 3));
  EXPECT_EQ(domaines.Count(), 0);
  domaines.Ajouter(salle, SemainesEssai(1, 3));
  domaines.Ajouter(salle, SemainesEssai(10, 12));
  ASSERT_TRUE(domaines.Chercher(salle, domaine));
  EXPECT_EQ(domaine, SemainesEssai(1, 3) + SemainesEssai(10, 12));
  // The same number in another kind is another resource.
  TypeGenreRessourceEtNumeroPacked prof = salle;
  prof.Genre = TypeGenreRessource::Professeur;
  EXPECT_FALSE(domaines.Chercher(prof, domaine));
  // Weeks it does not hold leave it unchanged.
  domaines.Enlever(salle, SemainesEssai(20, 30));
  ASSERT_TRUE(domaines.Chercher(salle, domaine));
  EXPECT_EQ(domaine, SemainesEssai(1, 3) + SemainesEssai(10, 12));
  domaines.Enlever(salle, SemainesEssai(1, 3));
  ASSERT_TRUE(domaines.Chercher(salle, domaine));
  EXPECT_EQ(domaine, SemainesEssai(10, 12));
  // Removing all its weeks removes the entry.
  domaines.Enlever(salle, DomaineComplet);
  EXPECT_FALSE(domaines.Chercher(salle, domaine));
  EXPECT_EQ(domaines.Count(), 0);
}

TEST(Requetes_CacheOccupation, CacheVideValideEtPossede) {
  TCoursRessourceEssai e;
  TBaseXiTrvEssai& b = *e.Base;
  auto cache = std::make_unique<TRequetesCacheOccupation>(b.XiProfesseur(), b.XiClasse(), b.XiPartieDeClasse(),
                                                          b.XiSalle(), b.XiCours(), b.XiRelationCoursRessource(),
                                                          b.ParametresGrille(), e.Domaines.get(), e.Ressource.get());
  EXPECT_TRUE(cache->CacheValide());
  EXPECT_TRUE(cache->CacheOccupation().empty());
  // The dictionaries put in the list are freed with the query (the
  // sanitizer checks that nothing leaks).
  cache->CacheOccupation().push_back(new TDomaineParRessource);
  cache->CacheOccupation().back()->Ajouter(Requetes_CacheOccupationTest_Salle(1), DomaineComplet);
  cache.reset();
}

}  // namespace

}  // namespace Requetes_CacheOccupationTest
