#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiMEFStat4GEP_Base, TXiClientServeur<TypeMEFStat4GEP>, nullptr)
MK_DEFINIR_CLASSE(TXiMEFStat4GEP, TXiMEFStat4GEP_Base, nullptr)

TXiMEFStat4GEP_Base::TXiMEFStat4GEP_Base() { FIndexCode = DeclarerIndex(true, {u"Code"}); }

TXiMEFStat4GEP::TXiMEFStat4GEP() = default;

bool TXiMEFStat4GEP::TryNumeroDeCode(const Chaine& ACode, uint32_t& ANumero) {
  ANumero = NumeroDeCle(FIndexCode, {ACode});
  return ANumero != 0;
}
