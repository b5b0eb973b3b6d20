// The product's group queries: no spreading information, every group valid.
#include <gtest/gtest.h>

#include "queries/tests/ElevesEssai.h"

namespace RequetesVlm_GroupeTest {

TEST(RequetesVlm_Groupe, PasDInformationDeRepartition) {
  TElevesEssai e;
  const uint32_t g = e.Groupe(u"G");
  bool reparti = true;
  bool coherent = false;
  TypeDomaine domaine = DomaineComplet;
  TypeGenreRessourceEtNumero ressource = CreerGenreRessourceEtNumero(TypeGenreRessource::Salle, 9);
  EXPECT_FALSE(e.Groupes->InfosRepartition(g, reparti, coherent, domaine, ressource));
  EXPECT_FALSE(reparti);
  EXPECT_TRUE(coherent);
  EXPECT_EQ(domaine.NombreSemaines(), 0);
  EXPECT_EQ(ressource.Genre, TypeGenreRessource::Groupe);
  EXPECT_EQ(ressource.Numero, 0u);
  EXPECT_TRUE(e.Groupes->GroupeValide(g));
}

TEST(RequetesVlm_Groupe, ClassesDesElevesPendantLeurPassage) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t g = e.Groupe(u"G");
  const uint32_t eleve = e.Eleve(u"Lent");
  e.Inscrire(eleve, TypeGenreRessource::Classe, a, e.Debut(), EncodeDate(2025, 12, 31));
  e.Inscrire(eleve, TypeGenreRessource::Classe, b, EncodeDate(2026, 1, 1), e.Fin());
  // In the group only while in class B.
  e.Inscrire(eleve, TypeGenreRessource::Groupe, g, EncodeDate(2026, 1, 5), e.Fin());
  TypeEnsembleCardinal classes;
  e.Groupes->ClassesDesElevesDeGroupeSurAnnee(g, classes);
  ASSERT_EQ(classes.Count(), 1);
  EXPECT_EQ(classes.Element(0), b);
  TypeEnsembleCardinal groupes;
  e.Groupes->GroupesDesElevesDeClasse(a, groupes, e.Debut(), e.Fin());
  EXPECT_EQ(groupes.Count(), 0);
}

}  // namespace RequetesVlm_GroupeTest
