#include "tables/forecast/TableTrv_Option.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiOption_Base, TXiClientServeur<TypeOption>, nullptr)
MK_DEFINIR_CLASSE(TXiOption, TXiOption_Base, nullptr)

TXiOption_Base::TXiOption_Base() { FIndexOptions = DeclarerIndex(true, {u"Option1", u"Option2", u"Option3"}); }

uint32_t TXiOption_Base::NumeroDOptions(const Chaine& AOption1, const Chaine& AOption2, const Chaine& AOption3) {
  return NumeroDeCle(FIndexOptions, {AOption1, AOption2, AOption3});
}

TXiOption::TXiOption() = default;
