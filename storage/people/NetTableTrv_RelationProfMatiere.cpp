#include "storage/people/NetTableTrv_RelationProfMatiere.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetRelationProfMatiere, TypeRelationProfMatiere);

MK_DEFINIR_CLASSE(TNetRelationProfMatiere, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationProfMatiere {

void Lire(TNetXiTrv* ANetXi, const TypeNetRelationProfMatiere& ANet, TypeRelationProfMatiere& AArticle,
          IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroProf = IdentVersNumero(base->XiProfesseur(), ANet.IdentProf, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiere =
      IdentVersNumero(base->XiMatiere(), ANet.IdentMatiere, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.MatierePrincipale = ANet.MatierePrincipale;
  AArticle.CreationManuelle = ANet.CreationManuelle;
}

}  // namespace NetTableTrv_RelationProfMatiere

void TNetRelationProfMatiere::ConvertirDepuisNet(const TypeNetRelationProfMatiere& ANet,
                                                 TypeRelationProfMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationProfMatiere::Lire(this, ANet, AArticle, AErreur);
}

void TNetRelationProfMatiere::ConvertirVersNet(const TypeRelationProfMatiere& AArticle,
                                               TypeNetRelationProfMatiere& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                               uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProf = NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProf, true, 0, false, AErreur, GetXi());
  ANet.IdentMatiere = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationProfMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ClasseNetXi<TNetRelationProfMatiere>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiRelationProfMatiere::StaticClass(), u"RELATIONPROFMATIERE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {0, 0, 0, 0}, {20, 0, 0, 0}));
}
