#include "domain/VlmSituation.h"

#include "base/BaseXiTrv.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "foundation/BaseCourante.h"
#include "platform/ErreursClasses.h"

namespace VlmSituation {

TBaseXiTrv* GetBaseXiTrv(int32_t ANumeroBase) {
  return TranstyperObjet<TBaseXiTrv>(ListeNetBases::BaseXi(ANumeroBase));
}

TNetBase* NetBaseCourante() {
  return ListeNetBases::ListeNetBases()->GetNetBase(Stockage::BaseCourante, IPtr<IInstanciateurBase>());
}

bool BaseCouranteEnConversion() {
  TNetBase* netBase = NetBaseCourante();
  return netBase != nullptr && netBase->EstOperationEnCours(onb_ConversionDonnees);
}

}  // namespace VlmSituation
