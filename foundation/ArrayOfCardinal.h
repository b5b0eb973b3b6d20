#pragma once
// TArrayOfCardinal: the serialisable array of unsigned 32-bit values
// (TArrayDe over TMethodesCardinal and TParametreCardinal).
#include "foundation/ArrayDe.h"
#include "foundation/MethodesTypes.h"

class TParametreCardinal;

extern template class TArrayDe<TMethodesCardinal, TParametreCardinal>;
using TBaseArrayOfCardinal = TArrayDe<TMethodesCardinal, TParametreCardinal>;

class TArrayOfCardinal : public TBaseArrayOfCardinal {
  MK_ARRAY(TArrayOfCardinal, TBaseArrayOfCardinal);

 public:
  explicit TArrayOfCardinal(int32_t ACapacite = 0, int32_t AIncrementTaille = 100)
      : TBaseArrayOfCardinal(ACapacite, AIncrementTaille) {}

  // The elements, exactly the count of them.
  TCardinalDynArray VersTableau() const;
};
