#include "domain/VlmSituation.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeNetBases.h"
#include "platform/ErreursClasses.h"

namespace VlmSituation {

TBaseXiTrv* GetBaseXiTrv(int32_t ANumeroBase) {
  return TranstyperObjet<TBaseXiTrv>(ListeNetBases::BaseXi(ANumeroBase));
}

}  // namespace VlmSituation
