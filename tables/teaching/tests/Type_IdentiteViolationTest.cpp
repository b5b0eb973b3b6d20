// The comparer of violation identities: the seven fields in order, the
// numbers by their bytes from the least significant.
#include "tables/timetable/Type_IdentiteViolation.h"

#include <gtest/gtest.h>

namespace Type_IdentiteViolationTest {

namespace {

TypeIdentiteViolation Identite(TypeGenreRessource AGenre, uint32_t ARessource, uint8_t APremier, uint8_t ADernier,
                               TypePlageViolation APlage, TypeDiagnostic ADiagnostic, uint32_t AContrainte) {
  return TypeIdentiteViolation{AGenre, ARessource, APremier, ADernier, APlage, ADiagnostic, AContrainte};
}

int32_t Comparer(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) {
  return TComparerIdentiteViolation::ComparerIdentitesViolations(A, B);
}

}  // namespace

TEST(Type_IdentiteViolation, OrdreDesChamps) {
  const TypeIdentiteViolation base =
      Identite(TypeGenreRessource::Classe, 5, 1, 2, pvMatin, DiagOccupe, 7);
  struct Cas {
    const char* nom;
    TypeIdentiteViolation superieure;
  };
  // Each identity is above the base by one field, the earlier fields equal;
  // every later field is lower, so the earlier field decides.
  const Cas cas[] = {
      {"genre", Identite(TypeGenreRessource::Salle, 4, 0, 0, pvInvalide, DiagAucun, 0)},
      {"ressource", Identite(TypeGenreRessource::Classe, 6, 0, 0, pvInvalide, DiagAucun, 0)},
      {"premier jour", Identite(TypeGenreRessource::Classe, 5, 2, 0, pvInvalide, DiagAucun, 0)},
      {"dernier jour", Identite(TypeGenreRessource::Classe, 5, 1, 3, pvInvalide, DiagAucun, 0)},
      {"plage", Identite(TypeGenreRessource::Classe, 5, 1, 2, pvSoir, DiagAucun, 0)},
      {"diagnostic", Identite(TypeGenreRessource::Classe, 5, 1, 2, pvMatin, DiagOrdreHebdo, 0)},
      {"contrainte", Identite(TypeGenreRessource::Classe, 5, 1, 2, pvMatin, DiagOccupe, 8)},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Comparer(base, c.superieure), -1) << c.nom;
    EXPECT_EQ(Comparer(c.superieure, base), 1) << c.nom;
  }
  EXPECT_EQ(Comparer(base, base), 0);
}

TEST(Type_IdentiteViolation, NombresParOctetsDePoidsFaible) {
  const auto ressource = [](uint32_t ANumero) {
    return Identite(TypeGenreRessource::Classe, ANumero, 0, 0, pvJournee, DiagOccupe, 0);
  };
  // 256 has its low byte 0, below the 1 of resource 1.
  EXPECT_EQ(Comparer(ressource(256), ressource(1)), -1);
  EXPECT_EQ(Comparer(ressource(0x01000000), ressource(2)), -1);
  EXPECT_EQ(Comparer(ressource(0x0102), ressource(0x0201)), 1);
  const auto contrainte = [](uint32_t ANumero) {
    return Identite(TypeGenreRessource::Classe, 1, 0, 0, pvJournee, DiagOccupe, ANumero);
  };
  EXPECT_EQ(Comparer(contrainte(512), contrainte(3)), -1);
  EXPECT_EQ(Comparer(contrainte(0xFF), contrainte(0x100)), 1);
}

TEST(Type_IdentiteViolation, ComparateurDuType) {
  const TypeIdentiteViolation a = Identite(TypeGenreRessource::Classe, 256, 0, 0, pvJournee, DiagOccupe, 0);
  const TypeIdentiteViolation b = Identite(TypeGenreRessource::Classe, 1, 0, 0, pvJournee, DiagOccupe, 0);
  const TComparateur_ comparateur = ClasseDecl<TComparerIdentiteViolation>.GetComparateur();
  EXPECT_EQ(comparateur(&a, &b), -1);
  EXPECT_EQ(comparateur(&b, &a), 1);
  EXPECT_EQ(comparateur(&a, &a), 0);
}

}  // namespace Type_IdentiteViolationTest
