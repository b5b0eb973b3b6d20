#include "storage/meetings/NetTableTrv_IndisponibiliteConseil.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

MK_DEFINIR_CLASSE(TNetIndisponibiliteConseil, TNetXiTrv, nullptr)

void TNetIndisponibiliteConseil::ConvertirDepuisNet(const TypeNetIndisponibiliteConseil& ANet,
                                                    TypeIndisponibiliteConseil& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroConseil = IdentVersNumero(base->XiConseilDeClasse(), ANet.IdentConseil, true, 0, false, AErreur, GetXi());
  AArticle.PlaceDebut = ANet.PlaceDebut;
  AArticle.PlaceFin = ANet.PlaceFin;
}

void TNetIndisponibiliteConseil::ConvertirVersNet(const TypeIndisponibiliteConseil& AArticle,
                                                  TypeNetIndisponibiliteConseil& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  ANet.Ident = AArticle.Ident;
  ANet.IdentConseil = NumeroVersIdent(base->XiConseilDeClasse(), AArticle.NumeroConseil, true, 0, false, AErreur, GetXi());
  ANet.PlaceDebut = AArticle.PlaceDebut;
  ANet.PlaceFin = AArticle.PlaceFin;
}

TNetXi* TInstanciateurIndisponibiliteConseil::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase),
                                     ClasseNetXi<TNetIndisponibiliteConseil>(),
                                     TXiIndisponibiliteConseil::StaticClass(), u"INDISPONIBILITECONSEIL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
