#include "storage/structure/NetTableTrv_ContraintesClasse.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetContraintesClasse, TypeContraintesClasse);

MK_DEFINIR_CLASSE(TNetContraintesClasse, TNetXiTrv, nullptr)

TNetXi* TInstanciateurContraintesClasse::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetContraintesClasse>(), TXiContraintesClasse::StaticClass(),
                                     u"CONTRAINTESCLASSE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
