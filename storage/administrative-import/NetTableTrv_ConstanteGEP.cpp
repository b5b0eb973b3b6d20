#include "storage/administrative-import/NetTableTrv_ConstanteGEP.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetConstanteGEP, TypeConstanteGEP);

MK_DEFINIR_CLASSE(TNetConstanteGEP, TNetXiTrv, nullptr)

TNetXi* TInstanciateurConstanteGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetConstanteGEP>(),
                                     TXiConstanteGEP::StaticClass(), u"CONSTANTEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
