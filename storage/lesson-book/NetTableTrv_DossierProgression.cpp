#include "storage/lesson-book/NetTableTrv_DossierProgression.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/lesson-book/TableTrv_Progression.h"

MK_COPIES_STOCKEES(TypeNetDossierProgression, TypeDossierProgression);

MK_DEFINIR_CLASSE(TNetDossierProgression, TNetXiTrv, nullptr)

namespace NetTableTrv_DossierProgression {

TXiClientServeur_* Progressions(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiProgression()) : nullptr;
}

}  // namespace NetTableTrv_DossierProgression

void TNetDossierProgression::ConvertirDepuisNet(const TypeNetDossierProgression& ANet, TypeDossierProgression& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroProgression = IdentVersNumero(NetTableTrv_DossierProgression::Progressions(this),
                                               ANet.IdentProgression, true, 0, false, AErreur, GetXi());
}

void TNetDossierProgression::ConvertirVersNet(const TypeDossierProgression& AArticle, TypeNetDossierProgression& ANet,
                                              IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProgression = NumeroVersIdent(NetTableTrv_DossierProgression::Progressions(this),
                                          AArticle.NumeroProgression, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurDossierProgression::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetDossierProgression>(), TXiDossierProgression::StaticClass(),
                                     u"DOSSIERPROGRESSION", TypeNumerosVersion({20, 0, 0, 0}));
}
