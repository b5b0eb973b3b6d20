#include "storage/marks/NetTableTrv_SousItem.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/marks/TableTrv_Competence.h"

MK_COPIES_STOCKEES(TypeNetSousItem, TypeSousItem);

MK_DEFINIR_CLASSE(TNetSousItem, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_SousItemCompetences(TBaseXi* ABaseXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABaseXi);
  return base != nullptr ? base->XiCompetence() : nullptr;
}

}  // namespace

void TNetSousItem::ConvertirDepuisNet(const TypeNetSousItem& ANet, TypeSousItem& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCompetence = IdentVersNumero(NetTableTrv_SousItemCompetences(GetBaseXi()), ANet.IdentCompetence, false,
                                              0, false, AErreur, GetXi());
}

void TNetSousItem::ConvertirVersNet(const TypeSousItem& AArticle, TypeNetSousItem& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCompetence = NumeroVersIdent(NetTableTrv_SousItemCompetences(GetBaseXi()), AArticle.NumeroCompetence, false,
                                         0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurSousItem::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetSousItem>(),
                                     TXiSousItem::StaticClass(), u"SOUSITEM",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
