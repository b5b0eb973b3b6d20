#include "tables/forecast/TableTrv_LV1.h"

MK_DEFINIR_CLASSE(TXiLV1_Base, TXiClientServeur<TypeLV1>, nullptr)
MK_DEFINIR_CLASSE(TXiLV1, TXiLV1_Base, nullptr)

TXiLV1_Base::TXiLV1_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

TXiLV1::TXiLV1() = default;
