#include "tables/common/Type_GenreRessource.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Type_GenreRessourceTest {

TEST(Type_GenreRessource, Ordinaux) {
  const struct {
    TypeGenreRessource genre;
    int ordinal;
    const char16_t* nom;
  } cas[] = {
      {TypeGenreRessource::Professeur, 0, u"Professeur"}, {TypeGenreRessource::Groupe, 1, u"Groupe"},
      {TypeGenreRessource::Classe, 2, u"Classe"},         {TypeGenreRessource::PartieDivision, 3, u"PartieDivision"},
      {TypeGenreRessource::Salle, 4, u"Salle"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(static_cast<int>(c.genre), c.ordinal);
    EXPECT_EQ(Chaine(TypeInfo_TypeGenreRessource.NomsValeurs[c.ordinal]), c.nom);
  }
}

TEST(Type_GenreRessource, EgalEtInferieur) {
  using G = TypeGenreRessource;
  const struct {
    TypeGenreRessourceEtNumero a, b;
    bool egaux, inferieur;
  } cas[] = {
      {CreerGenreRessourceEtNumero(G::Professeur, 9), CreerGenreRessourceEtNumero(G::Groupe, 1), false, true},
      {CreerGenreRessourceEtNumero(G::Groupe, 1), CreerGenreRessourceEtNumero(G::Professeur, 9), false, false},
      {CreerGenreRessourceEtNumero(G::Classe, 3), CreerGenreRessourceEtNumero(G::Classe, 4), false, true},
      {CreerGenreRessourceEtNumero(G::Classe, 4), CreerGenreRessourceEtNumero(G::Classe, 3), false, false},
      {CreerGenreRessourceEtNumero(G::Salle, 7), CreerGenreRessourceEtNumero(G::Salle, 7), true, false},
      {CreerGenreRessourceEtNumero(G::Salle, 7), CreerGenreRessourceEtNumero(G::PartieDivision, 7), false, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(GenreRessourceEtNumeroEgaux(c.a, c.b), c.egaux);
    EXPECT_EQ(GenreRessourceEtNumeroInferieur(c.a, c.b), c.inferieur);
  }
}

TEST(Type_GenreRessource, CreerEtFormeCompacte) {
  const TypeGenreRessourceEtNumero r = CreerGenreRessourceEtNumero(TypeGenreRessource::PartieDivision, 0x01020304u);
  EXPECT_EQ(r.Genre, TypeGenreRessource::PartieDivision);
  EXPECT_EQ(r.Numero, 0x01020304u);
  TypeGenreRessourceEtNumeroPacked p;
  p.Genre = r.Genre;
  p.Numero = r.Numero;
  uint8_t octets[5];
  std::memcpy(octets, &p, sizeof octets);
  const uint8_t attendu[5] = {0x03, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(std::memcmp(octets, attendu, 5), 0);
  EXPECT_EQ(TypeInfo_TypeGenreRessourceEtNumeroPacked.Champs[1].Offset, 1);
  EXPECT_EQ(TypeInfo_TypeGenreRessourceEtNumero.Champs[1].Offset, 4);
  TGenreRessourceEtNumeroDynArray tableau{r, CreerGenreRessourceEtNumero(TypeGenreRessource::Salle, 2)};
  EXPECT_EQ(tableau.Length(), 2);
}

}  // namespace Type_GenreRessourceTest
