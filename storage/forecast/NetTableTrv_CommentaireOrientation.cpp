#include "storage/forecast/NetTableTrv_CommentaireOrientation.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetCommentaireOrientation, TNetXiTrv, nullptr)

void TNetCommentaireOrientation::ConvertirDepuisNet(const TypeNetCommentaireOrientation& ANet,
                                                    TypeCommentaireOrientation& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
}

void TNetCommentaireOrientation::ConvertirVersNet(const TypeCommentaireOrientation& AArticle,
                                                  TypeNetCommentaireOrientation& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
}

TNetXi* TInstanciateurCommentaireOrientation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Bases kept in one file per table cannot hold it.
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetCommentaireOrientation>(),
                                     TXiCommentaireOrientation::StaticClass(), u"COMMENTAIREORIENTATION",
                                     TypeNumerosVersion({21, 0, 0, 0}));
}
