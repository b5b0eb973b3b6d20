#include "storage/forecast/NetTableTrv_AlignementPrevisionnel.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_COPIES_STOCKEES(TypeNetAlignementPrevisionnel, TypeAlignementPrevisionnel);

MK_DEFINIR_CLASSE(TNetAlignementPrevisionnel, TNetXiTrv, nullptr)

namespace NetTableTrv_AlignementPrevisionnel {

TXiClientServeur_* Matieres(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiere()) : nullptr;
}

}  // namespace NetTableTrv_AlignementPrevisionnel

void TNetAlignementPrevisionnel::ConvertirDepuisNet(const TypeNetAlignementPrevisionnel& ANet,
                                                    TypeAlignementPrevisionnel& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroMatiere = IdentVersNumero(NetTableTrv_AlignementPrevisionnel::Matieres(this), ANet.IdentMatiere, true,
                                           0, false, AErreur, GetXi());
}

void TNetAlignementPrevisionnel::ConvertirVersNet(const TypeAlignementPrevisionnel& AArticle,
                                                  TypeNetAlignementPrevisionnel& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMatiere = NumeroVersIdent(NetTableTrv_AlignementPrevisionnel::Matieres(this), AArticle.NumeroMatiere, true,
                                      0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurAlignementPrevisionnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetAlignementPrevisionnel>(),
                                     TXiAlignementPrevisionnel::StaticClass(), u"ALIGNEMENTPREVISIONNEL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
