#include "storage/structure/NetTableTrv_AnneePrecedente.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetAnneePrecedente, TypeAnneePrecedente);

MK_DEFINIR_CLASSE(TNetAnneePrecedente, TNetXiTrv, nullptr)

TNetXi* TInstanciateurAnneePrecedente::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetAnneePrecedente>(),
                                     TXiAnneePrecedente::StaticClass(), u"ANNEEPRECEDENTE",
                                     TypeNumerosVersion({20, 0, 0, 0}));
}
