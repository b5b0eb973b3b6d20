#include "tables/people/TableTrv_LienParente.h"

MK_DEFINIR_CLASSE(TXiLienParente_Base, TXiClientServeur<TypeLienParente>, nullptr)
MK_DEFINIR_CLASSE(TXiLienParente, TXiLienParente_Base, nullptr)

TXiLienParente_Base::TXiLienParente_Base() {
  FIndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  FIndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

TXiLienParente::TXiLienParente() = default;
