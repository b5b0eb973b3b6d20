#include "storage/lesson-book/NetTableTrv_RelationProgressionProfesseur.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_Progression.h"

MK_COPIES_STOCKEES(TypeNetRelationProgressionProfesseur, TypeRelationProgressionProfesseur);

MK_DEFINIR_CLASSE(TNetRelationProgressionProfesseur, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationProgressionProfesseur {

void Lire(TNetXiTrv* ANetXi, const TypeNetRelationProgressionProfesseur& ANet,
          TypeRelationProgressionProfesseur& AArticle, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroProgression =
      IdentVersNumero(base->XiProgression(), ANet.IdentProgression, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseur, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationProgressionProfesseur

void TNetRelationProgressionProfesseur::ConvertirDepuisNet(const TypeNetRelationProgressionProfesseur& ANet,
                                                           TypeRelationProgressionProfesseur& AArticle,
                                                           IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationProgressionProfesseur::Lire(this, ANet, AArticle, AErreur);
}

void TNetRelationProgressionProfesseur::ConvertirVersNet(const TypeRelationProgressionProfesseur& AArticle,
                                                         TypeNetRelationProgressionProfesseur& ANet,
                                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProgression =
      NumeroVersIdent(base->XiProgression(), AArticle.NumeroProgression, true, 0, false, AErreur, GetXi());
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationProgressionProfesseur::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ClasseNetXi<TNetRelationProgressionProfesseur>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiRelationProgressionProfesseur::StaticClass(), u"RELATIONPROGRESSIONPROFESSEUR",
                                     TypeNumerosVersion{20, 0, 0, 0});
}
