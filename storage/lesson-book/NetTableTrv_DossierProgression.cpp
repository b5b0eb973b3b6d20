#include "storage/lesson-book/NetTableTrv_DossierProgression.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/lesson-book/TableTrv_Progression.h"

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
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroProgression = IdentVersNumero(NetTableTrv_DossierProgression::Progressions(this),
                                               ANet.IdentProgression, true, 0, false, AErreur, GetXi());
  AArticle.Titre = ANet.Titre;
  AArticle.Ordre = ANet.Ordre;
}

void TNetDossierProgression::ConvertirVersNet(const TypeDossierProgression& AArticle, TypeNetDossierProgression& ANet,
                                              IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.IdentProgression = NumeroVersIdent(NetTableTrv_DossierProgression::Progressions(this),
                                          AArticle.NumeroProgression, true, 0, false, AErreur, GetXi());
  ANet.Titre = AArticle.Titre;
  ANet.Ordre = AArticle.Ordre;
}

TNetXi* TInstanciateurDossierProgression::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetDossierProgression>(), TXiDossierProgression::StaticClass(),
                                     u"DOSSIERPROGRESSION", TypeNumerosVersion({20, 0, 0, 0}));
}
