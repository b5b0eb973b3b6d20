#pragma once
// The compositions of a forecast course: each names one kind of lesson (its
// duration, whether it is fortnightly, whether it is given to split halves of
// the class) and how many lessons of that kind the course has. The list is a
// value list (foundation/TypeListe.h): a copied course record has its own
// list, the storage being shared until one side writes; it grows to 8
// elements, then by half. Two compositions are of the same kind when their
// durations are equal within the duration tolerance and their two flags are
// equal; the number of lessons takes no part.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/TypeInfo.h"

struct TypeCompositionCoursPrev {
  uint32_t NombreCours;
  // The duration of each lesson.
  TypeDuree DureeCours;
  // The lessons take place every other week.
  Boolean Quinzaine;
  // The lessons are given to split halves of the class.
  Boolean Dedoublement;
};
MK_TYPEINFO_RECORD(TypeCompositionCoursPrev, MK_CHAMP(TypeCompositionCoursPrev, NombreCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCompositionCoursPrev, DureeCours, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeCompositionCoursPrev, Quinzaine, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCompositionCoursPrev, Dedoublement, &TypeInfo_Boolean));

namespace Type_ListeCompositionCoursPrev {

// Same duration (within the tolerance), same fortnight and split flags.
bool EstMemeGenre(const TypeCompositionCoursPrev& A1, const TypeCompositionCoursPrev& A2);

}  // namespace Type_ListeCompositionCoursPrev

extern template class TypeListe<TypeCompositionCoursPrev>;

using TDynArrayCompositionCoursPrev = TDynArray<TypeCompositionCoursPrev>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TDynArrayCompositionCoursPrev, &TypeInfo_TypeCompositionCoursPrev);

// Vider, Liberer, Ajouter, AjouterTableau, Assigner, Element and SetElement
// (a negative index counts from the end; outside the list raises
// ERangeError), SetCapacite, VersTableau and Iterateur (EstValide, Suivant).
using TypeListeCompositionCoursPrev = TypeListe<TypeCompositionCoursPrev>;

// The list as the field descriptions see it: the count, then the storage
// whose length is the capacity (the layout of a value list).
struct TypeListeCompositionCoursPrev_Disposition {
  int32_t FCount;
  TDynArrayCompositionCoursPrev FItems;
};
static_assert(sizeof(TypeListeCompositionCoursPrev_Disposition) == sizeof(TypeListeCompositionCoursPrev));
inline constexpr TChampTypeInfo TypeListeCompositionCoursPrev_ChampsTypeInfo[] = {
    MK_CHAMP(TypeListeCompositionCoursPrev_Disposition, FCount, &TypeInfo_Integer),
    MK_CHAMP(TypeListeCompositionCoursPrev_Disposition, FItems, &TypeInfo_TDynArrayCompositionCoursPrev)};
inline constexpr TTypeInfo TypeInfo_TypeListeCompositionCoursPrev{
    .Kind = tkRecord,
    .Nom = u"TypeListeCompositionCoursPrev",
    .Taille = sizeof(TypeListeCompositionCoursPrev),
    .Champs = TypeListeCompositionCoursPrev_ChampsTypeInfo,
    .NombreChamps = 2,
    .Operations = OperationsValeur<TypeListeCompositionCoursPrev>()};
