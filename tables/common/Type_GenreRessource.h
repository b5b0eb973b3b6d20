#pragma once
// The kinds of timetable resource and the (kind, article number) pair that
// names one resource in the table of its kind.
#include <cstddef>
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

enum class TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, PartieDivision, Salle };
MK_TYPEINFO_ENUMERATION(TypeGenreRessource, u"Professeur", u"Groupe", u"Classe", u"PartieDivision", u"Salle");

// A set of kinds of resource, one byte.
using TypeEnsembleGenresRessource = TEnsemble<TypeGenreRessource, 0, 4>;

struct TypeGenreRessourceEtNumero {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  // The article number in the table of the kind.
  uint32_t Numero = 0;
};
MK_TYPEINFO_RECORD(TypeGenreRessourceEtNumero,
                   MK_CHAMP(TypeGenreRessourceEtNumero, Genre, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeGenreRessourceEtNumero, Numero, &TypeInfo_Cardinal));
static_assert(sizeof(TypeGenreRessourceEtNumero) == 8 && offsetof(TypeGenreRessourceEtNumero, Numero) == 4);

// The same two fields without alignment: 5 bytes, the kind then the number.
#pragma pack(push, 1)
struct TypeGenreRessourceEtNumeroPacked {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
};
#pragma pack(pop)
MK_TYPEINFO_RECORD(TypeGenreRessourceEtNumeroPacked,
                   MK_CHAMP(TypeGenreRessourceEtNumeroPacked, Genre, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeGenreRessourceEtNumeroPacked, Numero, &TypeInfo_Cardinal));
static_assert(sizeof(TypeGenreRessourceEtNumeroPacked) == 5 &&
              offsetof(TypeGenreRessourceEtNumeroPacked, Numero) == 1);

using TGenreRessourceEtNumeroDynArray = TDynArray<TypeGenreRessourceEtNumero>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TGenreRessourceEtNumeroDynArray, &TypeInfo_TypeGenreRessourceEtNumero);

// Both fields equal.
bool GenreRessourceEtNumeroEgaux(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B);
// Ordered by kind, then by number.
bool GenreRessourceEtNumeroInferieur(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B);
TypeGenreRessourceEtNumero CreerGenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero);
