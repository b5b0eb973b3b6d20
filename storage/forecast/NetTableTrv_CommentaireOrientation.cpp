#include "storage/forecast/NetTableTrv_CommentaireOrientation.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetCommentaireOrientation, TypeCommentaireOrientation);

MK_DEFINIR_CLASSE(TNetCommentaireOrientation, TNetXiTrv, nullptr)

TNetXi* TInstanciateurCommentaireOrientation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Bases kept in one file per table cannot hold it.
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetCommentaireOrientation>(),
                                     TXiCommentaireOrientation::StaticClass(), u"COMMENTAIREORIENTATION",
                                     TypeNumerosVersion({21, 0, 0, 0}));
}
