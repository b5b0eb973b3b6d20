#include "storage/communication/NetTableTrv_LiveEdu.h"

#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetLiveEdu, TNetLiveEduCP, nullptr)

TNetXi* TInstanciateurLiveEdu::Instancier(TNetBase* ANetBase) {
  const TypeNumerosVersion existence({21, 0, 0, 0});
  return InstanciateurNetXiTrv::EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase),
                                                           ClasseNetXi<TNetLiveEdu>(), TXiLiveEdu::StaticClass(),
                                                           u"LIVEEDU", existence);
}
