#include "storage/lesson-book/NetTableTrv_ContenuDeCours.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"

MK_COPIES_STOCKEES(TypeNetContenuDeCours, TypeContenuDeCours);

MK_DEFINIR_CLASSE(TNetContenuDeCours, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrvContenuDeCoursCategories(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? base->XiCategorieCahierDeTexte() : nullptr;
}

}  // namespace

void TNetContenuDeCours::ConvertirDepuisNet(const TypeNetContenuDeCours& ANet, TypeContenuDeCours& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCategorie = IdentVersNumero(NetTableTrvContenuDeCoursCategories(this), ANet.IdentCategorie, false, 0,
                                             false, AErreur, GetXi());
}

void TNetContenuDeCours::ConvertirVersNet(const TypeContenuDeCours& AArticle, TypeNetContenuDeCours& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCategorie = NumeroVersIdent(NetTableTrvContenuDeCoursCategories(this), AArticle.NumeroCategorie, false, 0,
                                        false, AErreur, GetXi());
}

TNetXi* TInstanciateurContenuDeCours::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetContenuDeCours>(),
                                     TXiContenuDeCours::StaticClass(), u"CONTENUDECOURS",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {20, 0, 0, 0}));
}
