#include "storage/meetings/NetTableTrv_HoraireSession.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_COPIES_STOCKEES(TypeNetHoraireSession, TypeHoraireSession);

MK_DEFINIR_CLASSE(TNetHoraireSession, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrvHoraireSessionSessions(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  return base != nullptr ? base->XiSessionConseil() : nullptr;
}

}  // namespace

void TNetHoraireSession::ConvertirDepuisNet(const TypeNetHoraireSession& ANet, TypeHoraireSession& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroSession =
      IdentVersNumero(NetTableTrvHoraireSessionSessions(this), ANet.IdentSession, true, 0, false, AErreur, GetXi());
  AArticle.PositionPlage = static_cast<TypePositionPlage>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.PositionPlage), H_Fin + 1, u"PositionPlage"));
}

void TNetHoraireSession::ConvertirVersNet(const TypeHoraireSession& AArticle, TypeNetHoraireSession& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSession = NumeroVersIdent(NetTableTrvHoraireSessionSessions(this), AArticle.NumeroSession, true, 0, false,
                                      AErreur, GetXi());
}

TNetXi* TInstanciateurHoraireSession::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetHoraireSession>(),
                                     TXiHoraireSession::StaticClass(), u"HORAIRESESSION",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
