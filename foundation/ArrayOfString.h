#pragma once
// TArrayOfString: the serialisable array of strings (TArrayDe over
// TMethodesString and TParametreString); strings compare without regard to
// case in the user's locale, mode 1 reversing the order.
#include "foundation/ArrayDe.h"
#include "foundation/MethodesTypes.h"

class TParametreString;

extern template class TArrayDe<TMethodesString, TParametreString>;
using TBaseArrayOfString = TArrayDe<TMethodesString, TParametreString>;

class TArrayOfString : public TBaseArrayOfString {
  MK_ARRAY(TArrayOfString, TBaseArrayOfString);

 public:
  explicit TArrayOfString(int32_t ACapacite = 0, int32_t AIncrementTaille = 100)
      : TBaseArrayOfString(ACapacite, AIncrementTaille) {}
};
