#include "datacore/RequetesXi.h"

MK_DEFINIR_CLASSE(TRequetesXi, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TRequetesVisu, TRequetesXi, nullptr)
