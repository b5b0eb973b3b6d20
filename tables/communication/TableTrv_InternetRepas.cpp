#include "tables/communication/TableTrv_InternetRepas.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiInternetRepas_Base, TXiClientServeur<TypeInternetRepas>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetRepas, TXiInternetRepas_Base, nullptr)

TXiInternetRepas_Base::TXiInternetRepas_Base() { FIndexDate = DeclarerIndex(true, {u"Date"}); }

TXiInternetRepas::TXiInternetRepas() = default;

uint32_t TXiInternetRepas::NumeroRepasDeDate(TDateTime ADate) { return NumeroDeCle(FIndexDate, {ADate}); }
