#include "storage/meetings/NetTableTrv_DatesSession.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/internships/TableTrv_SessionDeStage.h"

MK_COPIES_STOCKEES(TypeNetDatesSession, TypeDatesSession);

MK_DEFINIR_CLASSE(TNetDatesSession, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_DatesSessionSessions(TNetXiTrv* ANetXi) {
  return TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv())->XiSessionDeStage();
}

}  // namespace

void TNetDatesSession::ConvertirDepuisNet(const TypeNetDatesSession& ANet, TypeDatesSession& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroSession =
      IdentVersNumero(NetTableTrv_DatesSessionSessions(this), ANet.IdentSession, true, 0, false, AErreur, GetXi());
}

void TNetDatesSession::ConvertirVersNet(const TypeDatesSession& AArticle, TypeNetDatesSession& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSession =
      NumeroVersIdent(NetTableTrv_DatesSessionSessions(this), AArticle.NumeroSession, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurDatesSession::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Stored from 20.0.0.0 whatever the product.
  const TypeNumerosVersion version{20, 0, 0, 0};
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetDatesSession>(),
                                     TXiDatesSession::StaticClass(), u"DATESSESSION", version);
}
