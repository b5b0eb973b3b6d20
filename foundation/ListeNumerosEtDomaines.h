#pragma once
// A growing list of (number, week set, occurrences) built by the queries over
// courses. Unlike the value lists it grows by 10 elements while it holds at
// most 29 and by 100 beyond, and hands its array out trimmed to the count.
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/TableauDynamique.h"

struct TypeNumeroEtDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  int32_t NbOccurrences = 0;
};

using TypeNumerosEtDomaines = TDynArray<TypeNumeroEtDomaine>;

struct TypeListeNumerosEtDomaines {
  TypeNumerosEtDomaines FItems;
  // Elements in use; the array's length is the capacity.
  int32_t FNbItems = 0;

  void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences);
  // Trims the array to the count and answers it.
  TypeNumerosEtDomaines VersTableau();
  // Frees the array; the count goes back to 0.
  void Liberer();
};
