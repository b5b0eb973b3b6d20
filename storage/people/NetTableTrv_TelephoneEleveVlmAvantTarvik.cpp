#include "storage/people/NetTableTrv_TelephoneEleveVlmAvantTarvik.h"

TNetXi* TInstanciateurTelephoneEleveVlmAvantTarvik::Instancier(TNetBase*) { return nullptr; }
