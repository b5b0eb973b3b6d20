#include "datacore/BaseXiTrv.h"

MK_DEFINIR_CLASSE(TBaseXiTrv, TBaseXi, nullptr)
