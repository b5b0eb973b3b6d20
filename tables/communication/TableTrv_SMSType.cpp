#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiSMSType, TXiSMSTypeCP, nullptr)

TXiSMSType::TXiSMSType() = default;
