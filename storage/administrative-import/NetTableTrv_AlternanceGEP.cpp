#include "storage/administrative-import/NetTableTrv_AlternanceGEP.h"

#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetAlternanceGEP, TypeAlternanceGEP);
MK_COPIES_STOCKEES_LECTURE(TypeNetAlternanceGEPTrvAvant2000, TypeAlternanceGEP);
MK_COPIES_STOCKEES_LECTURE(TypeNetAlternanceGEPQELAvant1600, TypeAlternanceGEP);

MK_DEFINIR_CLASSE(TNetAlternanceGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAlternanceGEPTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAlternanceGEPQELAvant1600, TNetXiTrv, nullptr)

TNetXi* TInstanciateurAlternanceGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  TNetXiClass classe = ClasseNetXi<TNetAlternanceGEP>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetAlternanceGEPQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetAlternanceGEPTrvAvant2000>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiAlternanceGEP::StaticClass(), u"ALTERNANCEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
