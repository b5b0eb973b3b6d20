#pragma once
// TArrayOfNumero: an array of row numbers, created with its duplicate and
// keep-sorted settings. Its class is declared for reading at start
// (DeclarerArrayOfNumero).
#include "foundation/ArrayOfCardinal.h"

class TArrayOfNumero : public TArrayOfCardinal {
  MK_ARRAY(TArrayOfNumero, TArrayOfCardinal);

 public:
  // Capacity 0, step 100, then SetDoublonsAutorises, then SetToujoursTrie.
  TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie);
  // The virtual constructor's form.
  TArrayOfNumero(int32_t ACapacite, int32_t AIncrementTaille) : TArrayOfCardinal(ACapacite, AIncrementTaille) {}
};

// Declares TArrayOfNumero's meta-information; called once at start.
void DeclarerArrayOfNumero();
