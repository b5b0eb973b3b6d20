#include "storage/people/NetTableTrv_EleveHistorique.h"

#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetEleveHistorique, TypeEleveHistorique);

MK_DEFINIR_CLASSE(TNetEleveHistorique, TNetXiTrv, nullptr)

TNetXi* TInstanciateurEleveHistorique::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetEleveHistorique>(),
                                     TXiEleveHistorique::StaticClass(), u"ELEVEHISTORIQUE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
