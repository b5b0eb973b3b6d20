#include "storage/lesson-book/NetTableTrv_Progression.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_COPIES_STOCKEES(TypeNetProgression, TypeProgression);

MK_DEFINIR_CLASSE(TNetProgression, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrvProgressionNiveaux(TNetXi* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? base->XiNiveau() : nullptr;
}
TXiClientServeur_* NetTableTrvProgressionMatieres(TNetXi* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? base->XiMatiere() : nullptr;
}

}  // namespace

void TNetProgression::ConvertirDepuisNet(const TypeNetProgression& ANet, TypeProgression& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroNiveau =
      IdentVersNumero(NetTableTrvProgressionNiveaux(this), ANet.IdentNiveau, true, 0, false, AErreur, GetXi());
  AArticle.NumeroMatiere =
      IdentVersNumero(NetTableTrvProgressionMatieres(this), ANet.IdentMatiere, true, 0, false, AErreur, GetXi());
}

void TNetProgression::ConvertirVersNet(const TypeProgression& AArticle, TypeNetProgression& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentNiveau =
      NumeroVersIdent(NetTableTrvProgressionNiveaux(this), AArticle.NumeroNiveau, true, 0, false, AErreur, GetXi());
  ANet.IdentMatiere =
      NumeroVersIdent(NetTableTrvProgressionMatieres(this), AArticle.NumeroMatiere, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurProgression::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // From 20.0.0.0 whatever the product.
  const TypeNumerosVersion existence{20, 0, 0, 0};
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetProgression>(),
                                     TXiProgression::StaticClass(), u"PROGRESSION", existence);
}
