#include "tables/administrative-import/TableTrv_AlternanceGEP.h"

MK_DEFINIR_CLASSE(TXiAlternanceGEP_Base, TXiClientServeur<TypeAlternanceGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiAlternanceGEP, TXiAlternanceGEP_Base, nullptr)

TXiAlternanceGEP_Base::TXiAlternanceGEP_Base() { FIndexCode = DeclarerIndex(true, {u"Code"}); }

TXiAlternanceGEP::TXiAlternanceGEP() = default;
