#include "storage/people/NetTableTrv_RelationRemplacantMatiere.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetRelationRemplacantMatiere, TypeRelationRemplacantMatiere);

MK_DEFINIR_CLASSE(TNetRelationRemplacantMatiere, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationRemplacantMatiere {

void Lire(TNetXiTrv* ANetXi, const TypeNetRelationRemplacantMatiere& ANet, TypeRelationRemplacantMatiere& AArticle,
          IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroRemplacant =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentRemplacant, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiere =
      IdentVersNumero(base->XiMatiere(), ANet.IdentMatiere, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationRemplacantMatiere

void TNetRelationRemplacantMatiere::ConvertirDepuisNet(const TypeNetRelationRemplacantMatiere& ANet,
                                                       TypeRelationRemplacantMatiere& AArticle,
                                                       IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationRemplacantMatiere::Lire(this, ANet, AArticle, AErreur);
}

void TNetRelationRemplacantMatiere::ConvertirVersNet(const TypeRelationRemplacantMatiere& AArticle,
                                                     TypeNetRelationRemplacantMatiere& ANet, IPtr<IResultat>& AErreur,
                                                     uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentRemplacant =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroRemplacant, true, 0, false, AErreur, GetXi());
  ANet.IdentMatiere = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationRemplacantMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ClasseNetXi<TNetRelationRemplacantMatiere>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiRelationRemplacantMatiere::StaticClass(), u"RELATIONREMPLACANTMATIERE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
