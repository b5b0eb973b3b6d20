#include "storage/communication/NetTableTrv_MailType.h"

#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetMailType, TNetMailTypeCP, nullptr)

TNetXi* TInstanciateurMailType::Instancier(TNetBase* ANetBase) {
  const TypeNumerosVersion existence({20, 0, 0, 0});
  return InstanciateurNetXiTrv::EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase),
                                                           ClasseNetXi<TNetMailType>(), TXiMailType::StaticClass(),
                                                           u"MAILTYPE", existence);
}
