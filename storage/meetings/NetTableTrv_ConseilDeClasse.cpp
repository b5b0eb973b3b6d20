#include "storage/meetings/NetTableTrv_ConseilDeClasse.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_COPIES_STOCKEES(TypeNetConseilDeClasse, TypeConseilDeClasse);

MK_DEFINIR_CLASSE(TNetConseilDeClasse, TNetXiTrv, nullptr)

void TNetConseilDeClasse::ConvertirDepuisNet(const TypeNetConseilDeClasse& ANet, TypeConseilDeClasse& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroSession = IdentVersNumero(base->XiSessionConseil(), ANet.IdentSession, true, 0, false, AErreur, GetXi());
  AArticle.NumeroCours = IdentVersNumero(base->XiCours(), ANet.IdentCours, true, 0, false, AErreur, GetXi());
}

void TNetConseilDeClasse::ConvertirVersNet(const TypeConseilDeClasse& AArticle, TypeNetConseilDeClasse& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSession = NumeroVersIdent(base->XiSessionConseil(), AArticle.NumeroSession, true, 0, false, AErreur, GetXi());
  ANet.IdentCours = NumeroVersIdent(base->XiCours(), AArticle.NumeroCours, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurConseilDeClasse::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Bases kept in one file per table cannot hold it.
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetConseilDeClasse>(),
                                     TXiConseilDeClasse::StaticClass(), u"CONSEILDECLASSE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
