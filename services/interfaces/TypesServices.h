#pragma once
// What the generated service interfaces share besides their descriptions:
// the run-time descriptions of the array-operation option, of streams and of
// arrays of numbers, and the passing
// of open arrays and of bad slots between stubs, the call machinery and
// dispatchers.
#include <cstdint>

#include "foundation/FluxSerialisable.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "platform/Flux.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"
#include "services/interfaces/Type_OptionOperationTableau.h"

MK_TYPEINFO_ENUMERATION(TypeOptionOperationTableau, u"OOT_AnnulerSiErreur", u"OOT_ContinuerSiErreur",
                        u"OOT_ContinuerSiErreurRetourSucces");

// Streams travel as objects, with their class name.
MK_TYPEINFO_CLASSE(TStream);
MK_TYPEINFO_CLASSE(TFluxSerialisable);
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TCardinalDynArray, &TypeInfo_Cardinal);

// An open array as the call machinery holds it (its elements are not
// copied).
template <class T>
TypeTableauOuvert TableauOuvertService(TOpenArray<T> ATableau) {
  return TypeTableauOuvert{const_cast<T*>(ATableau.begin()), ATableau.Length() - 1};
}

// The open array at AArguments[AIndice], as a dispatcher hands it on.
template <class T>
TOpenArray<T> OuvertService(void* const* AArguments, int32_t AIndice) {
  const auto& tableau = *static_cast<const TypeTableauOuvert*>(AArguments[AIndice]);
  return TOpenArray<T>(static_cast<const T*>(tableau.PtrValeurs), tableau.TailleMoinsUn + 1);
}

// Raises "L'indice de méthode %d est invalide" for the slot's position.
[[noreturn]] void LeverIndiceMethodeService(int32_t ASlot);
