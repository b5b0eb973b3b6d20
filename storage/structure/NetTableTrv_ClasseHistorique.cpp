#include "storage/structure/NetTableTrv_ClasseHistorique.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/ExceptionNet.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_COPIES_STOCKEES(TypeNetClasseHistorique, TypeClasseHistorique);

MK_DEFINIR_CLASSE(TNetClasseHistorique, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetClasseHistoriqueQELAvant20_0_0, TNetXiTrv, nullptr)

namespace {

TXiNiveau* NetTableTrv_ClasseHistoriqueNiveaux(TNetXiTrv* ANetXi) {
  return TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv())->XiNiveau();
}

}  // namespace

void TNetClasseHistorique::ConvertirDepuisNet(const TypeNetClasseHistorique& ANet, TypeClasseHistorique& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroNiveau =
      IdentVersNumero(NetTableTrv_ClasseHistoriqueNiveaux(this), ANet.IdentNiveau, true, 0, false, AErreur, GetXi());
}

void TNetClasseHistorique::ConvertirVersNet(const TypeClasseHistorique& AArticle, TypeNetClasseHistorique& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentNiveau =
      NumeroVersIdent(NetTableTrv_ClasseHistoriqueNiveaux(this), AArticle.NumeroNiveau, true, 0, false, AErreur,
                      GetXi());
}

void TNetClasseHistoriqueQELAvant20_0_0::ConvertirDepuisNet(const TypeNetClasseHistoriqueQELAvant20_0_0&,
                                                            TypeClasseHistorique&, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  // These records never held a level, which every past-year class needs.
  throw EExceptionLectureFichier();
}

TNetXi* TInstanciateurClasseHistorique::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetClasseHistorique>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetClasseHistoriqueQELAvant20_0_0>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiClasseHistorique::StaticClass(), u"CLASSEHISTORIQUE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
