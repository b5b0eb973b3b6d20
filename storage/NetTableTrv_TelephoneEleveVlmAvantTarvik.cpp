#include "storage/NetTableTrv_TelephoneEleveVlmAvantTarvik.h"

TNetXi* TInstanciateurTelephoneEleveVlmAvantTarvik::Instancier(TNetBase*) { return nullptr; }
