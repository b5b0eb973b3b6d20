#include "tables/people/TableTrv_Profession.h"

MK_DEFINIR_CLASSE(TXiProfession_Base, TXiClientServeur<TypeProfession>, nullptr)
MK_DEFINIR_CLASSE(TXiProfession, TXiProfession_Base, nullptr)

TXiProfession_Base::TXiProfession_Base() {
  FIndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  FIndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

TXiProfession::TXiProfession() = default;
