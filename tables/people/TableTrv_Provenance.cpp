#include "tables/people/TableTrv_Provenance.h"

MK_DEFINIR_CLASSE(TXiProvenance_Base, TXiClientServeur<TypeProvenance>, nullptr)
MK_DEFINIR_CLASSE(TXiProvenance, TXiProvenance_Base, nullptr)

TXiProvenance_Base::TXiProvenance_Base() {
  FIndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  FIndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

TXiProvenance::TXiProvenance() = default;
