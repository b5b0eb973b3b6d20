#include "tables/communication/TableTrv_Entete.h"

MK_DEFINIR_CLASSE(TXiEntete, TXiEnteteCP, nullptr)

TXiEntete::TXiEntete() = default;
