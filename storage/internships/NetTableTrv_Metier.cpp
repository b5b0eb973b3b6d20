#include "storage/internships/NetTableTrv_Metier.h"

#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetMetier, TypeMetier);

MK_DEFINIR_CLASSE(TNetMetier, TNetXiTrv, nullptr)

TNetXi* TInstanciateurMetier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  static constexpr uint8_t kVersionExistence[] = {20, 0, 0, 0};
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetMetier>(),
                                     TXiMetier::StaticClass(), u"METIER", TOpenArray<uint8_t>(kVersionExistence, 4));
}
