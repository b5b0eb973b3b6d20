#include "storage/people/NetTableTrv_ContraintesProfesseur.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetContraintesProfesseur, TypeContraintesProfesseur);

MK_DEFINIR_CLASSE(TNetContraintesProfesseur, TNetXiTrv, nullptr)

TNetXi* TInstanciateurContraintesProfesseur::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetContraintesProfesseur>(), TXiContraintesProfesseur::StaticClass(),
                                     u"CONTRAINTESPROFESSEUR",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
