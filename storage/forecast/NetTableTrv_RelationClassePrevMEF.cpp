#include "storage/forecast/NetTableTrv_RelationClassePrevMEF.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/forecast/TableTrv_ClassePrev.h"

MK_COPIES_STOCKEES(TypeNetRelationClassePrevMef, TypeRelationClassePrevMEF);

MK_DEFINIR_CLASSE(TNetRelationClassePrevMef, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationClassePrevMEF {

TXiClientServeur_* RelationClassePrevMEFTableClassePrev(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiClassePrev()) : nullptr;
}

TXiClientServeur_* RelationClassePrevMEFTableMEF(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMEF()) : nullptr;
}

// Every stored format of the table reads through here.
template <typename TStocke>
void RelationClassePrevMEFLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeRelationClassePrevMEF& AArticle,
                               IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroClassePrev = IdentVersNumero(RelationClassePrevMEFTableClassePrev(ANetXi), ANet.IdentClassePrev, true,
                                              0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMEF =
      IdentVersNumero(RelationClassePrevMEFTableMEF(ANetXi), ANet.IdentMef, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Effectif = ANet.Effectif;
}

}  // namespace NetTableTrv_RelationClassePrevMEF

void TNetRelationClassePrevMef::ConvertirDepuisNet(const TypeNetRelationClassePrevMef& ANet,
                                                   TypeRelationClassePrevMEF& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClassePrevMEF::RelationClassePrevMEFLire(this, ANet, AArticle, AErreur);
}

void TNetRelationClassePrevMef::ConvertirVersNet(const TypeRelationClassePrevMEF& AArticle,
                                                 TypeNetRelationClassePrevMef& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                 uint8_t) {
  using namespace NetTableTrv_RelationClassePrevMEF;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClassePrev = NumeroVersIdent(RelationClassePrevMEFTableClassePrev(this), AArticle.NumeroClassePrev, true, 0,
                                         false, AErreur, GetXi());
  ANet.IdentMef =
      NumeroVersIdent(RelationClassePrevMEFTableMEF(this), AArticle.NumeroMEF, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationClassePrevMef::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationClassePrevMef>(), {});
  TypeNumerosVersion existence = VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationClassePrevMEF::StaticClass(), u"RELATIONCLASSEPREVMEF", existence);
}
