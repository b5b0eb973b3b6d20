#include "tables/forecast/TableTrv_AvisOrientation.h"

MK_DEFINIR_CLASSE(TXiAvisOrientation_Base, TXiClientServeur<TableTrv_AvisOrientation::TypeAvisOrientation>, nullptr)
MK_DEFINIR_CLASSE(TXiAvisOrientation, TXiAvisOrientation_Base, nullptr)

TXiAvisOrientation_Base::TXiAvisOrientation_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

TXiAvisOrientation::TXiAvisOrientation() = default;
