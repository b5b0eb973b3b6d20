#include "tables/people/TableTrv_MotifDeSortie.h"

MK_DEFINIR_CLASSE(TXiMotifDeSortie_Base, TXiClientServeur<TypeMotifDeSortie>, nullptr)
MK_DEFINIR_CLASSE(TXiMotifDeSortie, TXiMotifDeSortie_Base, nullptr)

TXiMotifDeSortie_Base::TXiMotifDeSortie_Base() {
  FIndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  FIndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

TXiMotifDeSortie::TXiMotifDeSortie() = default;
