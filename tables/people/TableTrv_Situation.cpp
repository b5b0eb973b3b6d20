#include "tables/people/TableTrv_Situation.h"

MK_DEFINIR_CLASSE(TXiSituation_Base, TXiClientServeur<TypeSituation>, nullptr)
MK_DEFINIR_CLASSE(TXiSituation, TXiSituation_Base, nullptr)

TXiSituation_Base::TXiSituation_Base() {
  FIndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  FIndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

TXiSituation::TXiSituation() = default;
