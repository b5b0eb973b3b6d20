#include "tables/forecast/TableTrv_Orientation.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiOrientation_Base, TXiClientServeur<TypeOrientation>, nullptr)
MK_DEFINIR_CLASSE(TXiOrientation, TXiOrientation_Base, nullptr)

TXiOrientation_Base::TXiOrientation_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

uint32_t TXiOrientation_Base::NumeroDeLibelle(const Chaine& ALibelle) { return NumeroDeCle(FIndexLibelle, {ALibelle}); }

TXiOrientation::TXiOrientation() = default;
