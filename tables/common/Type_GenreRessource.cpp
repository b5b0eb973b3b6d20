#include "tables/common/Type_GenreRessource.h"

bool GenreRessourceEtNumeroEgaux(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
  return A.Genre == B.Genre && A.Numero == B.Numero;
}

bool GenreRessourceEtNumeroInferieur(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
  return A.Genre < B.Genre || (A.Genre == B.Genre && A.Numero < B.Numero);
}

TypeGenreRessourceEtNumero CreerGenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeGenreRessourceEtNumero resultat;
  resultat.Genre = AGenre;
  resultat.Numero = ANumero;
  return resultat;
}
