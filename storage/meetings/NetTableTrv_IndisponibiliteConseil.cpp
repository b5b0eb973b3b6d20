#include "storage/meetings/NetTableTrv_IndisponibiliteConseil.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

MK_COPIES_STOCKEES(TypeNetIndisponibiliteConseil, TypeIndisponibiliteConseil);

MK_DEFINIR_CLASSE(TNetIndisponibiliteConseil, TNetXiTrv, nullptr)

void TNetIndisponibiliteConseil::ConvertirDepuisNet(const TypeNetIndisponibiliteConseil& ANet,
                                                    TypeIndisponibiliteConseil& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroConseil =
      IdentVersNumero(base->XiConseilDeClasse(), ANet.IdentConseil, true, 0, false, AErreur, GetXi());
}

void TNetIndisponibiliteConseil::ConvertirVersNet(const TypeIndisponibiliteConseil& AArticle,
                                                  TypeNetIndisponibiliteConseil& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentConseil =
      NumeroVersIdent(base->XiConseilDeClasse(), AArticle.NumeroConseil, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurIndisponibiliteConseil::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase),
                                     ClasseNetXi<TNetIndisponibiliteConseil>(),
                                     TXiIndisponibiliteConseil::StaticClass(), u"INDISPONIBILITECONSEIL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
