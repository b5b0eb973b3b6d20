#include "storage/people/NetTableTrv_CompagnieAssurance.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetCompagnieAssurance, TypeCompagnieAssurance);

MK_DEFINIR_CLASSE(TNetCompagnieAssurance, TNetXiTrv, nullptr)

TNetXi* TInstanciateurCompagnieAssurance::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase),
                                     ClasseNetXi<TNetCompagnieAssurance>(), TXiCompagnieAssurance::StaticClass(),
                                     u"COMPAGNIEASSURANCE", {20, 0, 0, 0});
}
