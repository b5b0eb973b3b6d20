#pragma once
// What the tests of the local services read of a call's outcome: the
// message of the exception it raised, and the partial result of an array
// operation with its lists of numbers.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/I_Resultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"

namespace ResultatsServicesEssai {

// The message of the Exception AAppel raises; "(aucune exception)" when
// none.
inline Chaine MessageDe(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

// The result as an array operation's partial result; nil when it is none.
inline IPtr<IResultatOperationTableau> Partiel(const IPtr<IResultat>& AResultat) {
  return Supports<IResultatOperationTableau>(AResultat.get());
}

inline std::vector<uint32_t> Numeros(const TDynArray<uint32_t>& ANumeros) { return {ANumeros.begin(), ANumeros.end()}; }

}  // namespace ResultatsServicesEssai
