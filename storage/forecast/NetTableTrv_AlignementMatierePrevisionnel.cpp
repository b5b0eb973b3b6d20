#include "storage/forecast/NetTableTrv_AlignementMatierePrevisionnel.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"

MK_COPIES_STOCKEES(TypeNetAlignementMatierePrevisionnel, TypeAlignementMatierePrevisionnel);

MK_DEFINIR_CLASSE(TNetAlignementMatierePrevisionnel, TNetXiTrv, nullptr)

namespace NetTableTrv_AlignementMatierePrevisionnel {

TXiClientServeur_* Matieres(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiere()) : nullptr;
}

TXiClientServeur_* Alignements(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiAlignementPrevisionnel()) : nullptr;
}

}  // namespace NetTableTrv_AlignementMatierePrevisionnel

void TNetAlignementMatierePrevisionnel::ConvertirDepuisNet(const TypeNetAlignementMatierePrevisionnel& ANet,
                                                           TypeAlignementMatierePrevisionnel& AArticle,
                                                           IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_AlignementMatierePrevisionnel;
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroMatiere = IdentVersNumero(Matieres(this), ANet.IdentMatiere, true, 0, false, AErreur, GetXi());
  AArticle.NumeroAlignementPrev =
      IdentVersNumero(Alignements(this), ANet.IdentAlignementPrevisionnel, true, 0, false, AErreur, GetXi());
}

void TNetAlignementMatierePrevisionnel::ConvertirVersNet(const TypeAlignementMatierePrevisionnel& AArticle,
                                                         TypeNetAlignementMatierePrevisionnel& ANet,
                                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_AlignementMatierePrevisionnel;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMatiere = NumeroVersIdent(Matieres(this), AArticle.NumeroMatiere, true, 0, false, AErreur, GetXi());
  ANet.IdentAlignementPrevisionnel =
      NumeroVersIdent(Alignements(this), AArticle.NumeroAlignementPrev, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurAlignementMatierePrevisionnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetAlignementMatierePrevisionnel>(),
                                     TXiAlignementMatierePrevisionnel::StaticClass(), u"ALIGNEMENTMATIEREPREVISIONNEL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
