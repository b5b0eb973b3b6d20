#include "tables/people/TableTrv_StatutEleve.h"

MK_DEFINIR_CLASSE(TXiStatutEleve_Base, TXiClientServeur<TypeStatutEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiStatutEleve, TXiStatutEleve_Base, nullptr)

TXiStatutEleve_Base::TXiStatutEleve_Base() {
  FIndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  FIndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

TXiStatutEleve::TXiStatutEleve() = default;
