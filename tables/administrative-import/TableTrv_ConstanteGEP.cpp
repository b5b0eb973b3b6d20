#include "tables/administrative-import/TableTrv_ConstanteGEP.h"

MK_DEFINIR_CLASSE(TXiConstanteGEP_Base, TXiClientServeur<TypeConstanteGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiConstanteGEP, TXiConstanteGEP_Base, nullptr)

TXiConstanteGEP_Base::TXiConstanteGEP_Base() = default;

TXiConstanteGEP::TXiConstanteGEP() = default;
