#include "tables/administrative-import/TableTrv_MEFGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"

MK_DEFINIR_CLASSE(TXiMEFGEP_Base, TXiClientServeur<TypeMEFGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiMEFGEP, TXiMEFGEP_Base, nullptr)

TXiMEFGEP_Base::TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4) : FMEFStat4(AMEFStat4) {
  FIndexCode = DeclarerIndex(true, {u"Code", u"Code2"});
  FIndexNumeroMEFStat4 = DeclarerIndex(false, {u"NumeroMEFStat4"});
}

void TXiMEFGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeMEFGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroMEFStat4", FMEFStat4, true);
}

TypeListeCardinal TXiMEFGEP_Base::GetMEFGEPDeMEFStat4(uint32_t ANumeroMEFStat4) {
  return ListeNumerosDeCle(FIndexNumeroMEFStat4, {ANumeroMEFStat4});
}

TXiMEFGEP::TXiMEFGEP(TXiMEFStat4GEP* AMEFStat4) : TXiMEFGEP_Base(AMEFStat4) {}
