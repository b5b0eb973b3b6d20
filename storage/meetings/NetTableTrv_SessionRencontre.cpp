#include "storage/meetings/NetTableTrv_SessionRencontre.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

MK_COPIES_STOCKEES(TypeNetSessionRencontre, TypeSessionRencontre);
MK_COPIES_STOCKEES_LECTURE(TypeNetSessionRencontreQELAvantTarvik, TypeSessionRencontre);

MK_DEFINIR_CLASSE(TNetSessionRencontre, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSessionRencontreQELAvantTarvik, TNetXiTrv, nullptr)

void TNetSessionRencontre::ConvertirDepuisNet(const TypeNetSessionRencontre& ANet, TypeSessionRencontre& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroPeriodeCalendrier =
      IdentVersNumero(base->XiPeriodeCalendrier(), ANet.IdentPeriode, true, 0, false, AErreur, GetXi());
  AArticle.ChoixMatiereRencontre = static_cast<TypeGenreChoixMatiereRencontre>(ValeurEnumerationStockee(
      this, AErreur, ANet.ChoixMatiereRencontre, GCMR_NMatieresNRencontres + 1, u"ChoixMatiereRencontre"));
}

void TNetSessionRencontre::ConvertirVersNet(const TypeSessionRencontre& AArticle, TypeNetSessionRencontre& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPeriode =
      NumeroVersIdent(base->XiPeriodeCalendrier(), AArticle.NumeroPeriodeCalendrier, true, 0, false, AErreur, GetXi());
  ANet.ChoixMatiereRencontre = static_cast<uint8_t>(AArticle.ChoixMatiereRencontre);
}

void TNetSessionRencontreQELAvantTarvik::ConvertirDepuisNet(const TypeNetSessionRencontreQELAvantTarvik& ANet,
                                                            TypeSessionRencontre& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  const TypeChaineCourte25 libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
  AArticle.NumeroPeriodeCalendrier =
      IdentVersNumero(base->XiPeriodeCalendrier(), ANet.IdentPeriode, true, 0, false, AErreur, GetXi());
  // The timetable product always chose the subject most taught.
  AArticle.ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
}

TNetXi* TInstanciateurSessionRencontre::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSessionRencontre>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetSessionRencontreQELAvantTarvik>())});
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiSessionRencontre::StaticClass(), u"SESSIONRENCONTRE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
