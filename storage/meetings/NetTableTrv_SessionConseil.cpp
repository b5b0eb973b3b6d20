#include "storage/meetings/NetTableTrv_SessionConseil.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_COPIES_STOCKEES(TypeNetSessionConseil, TypeSessionConseil);
MK_COPIES_STOCKEES_LECTURE(TypeNetSessionConseilQELAvantTarvik, TypeSessionConseil);

MK_DEFINIR_CLASSE(TNetSessionConseil, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSessionConseilQELAvantTarvik, TNetXiTrv, nullptr)

void TNetSessionConseil::ConvertirDepuisNet(const TypeNetSessionConseil& ANet, TypeSessionConseil& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base->XiPeriodeNotation(), ANet.IdentPeriodeNotation, true, 0, false, AErreur, GetXi());
}

void TNetSessionConseil::ConvertirVersNet(const TypeSessionConseil& AArticle, TypeNetSessionConseil& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  ANet = TypeNetSessionConseil{};
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPeriodeNotation =
      NumeroVersIdent(base->XiPeriodeNotation(), AArticle.NumeroPeriodeNotation, true, 0, false, AErreur, GetXi());
}

void TNetSessionConseilQELAvantTarvik::ConvertirDepuisNet(const TypeNetSessionConseilQELAvantTarvik& ANet,
                                                          TypeSessionConseil& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  const TypeChaineCourte20 libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base->XiPeriodeNotation(), ANet.IdentPeriodeNotation, true, 0, false, AErreur, GetXi());
  // The timetable product had no such flag: teachers are not required.
  AArticle.ProfsObligatoiresSurAjoutConseil = false;
}

TNetXi* TInstanciateurSessionConseil::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetSessionConseil>(),
                                           {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetSessionConseilQELAvantTarvik>())});
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiSessionConseil::StaticClass(), u"SESSIONCONSEIL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
