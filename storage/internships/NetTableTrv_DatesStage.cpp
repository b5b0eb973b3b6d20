#include "storage/internships/NetTableTrv_DatesStage.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/internships/TableTrv_Stage.h"

MK_COPIES_STOCKEES(TypeNetDatesStage, TypeDatesStage);

MK_DEFINIR_CLASSE(TNetDatesStage, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_DatesStageStages(TNetXiTrv* ANetXi) {
  return TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv())->XiStage();
}

}  // namespace

void TNetDatesStage::ConvertirDepuisNet(const TypeNetDatesStage& ANet, TypeDatesStage& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroStage =
      IdentVersNumero(NetTableTrv_DatesStageStages(this), ANet.IdentStage, true, 0, false, AErreur, GetXi());
}

void TNetDatesStage::ConvertirVersNet(const TypeDatesStage& AArticle, TypeNetDatesStage& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentStage =
      NumeroVersIdent(NetTableTrv_DatesStageStages(this), AArticle.NumeroStage, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurDatesStage::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Stored from 20.0.0.0 whatever the product.
  const TypeNumerosVersion version{20, 0, 0, 0};
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetDatesStage>(),
                                     TXiDatesStage::StaticClass(), u"DATESSTAGE", version);
}
