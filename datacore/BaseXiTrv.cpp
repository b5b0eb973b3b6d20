#include "datacore/BaseXiTrv.h"

MK_DEFINIR_CLASSE(TBaseXiTrv_Base, TBaseXi, nullptr)
