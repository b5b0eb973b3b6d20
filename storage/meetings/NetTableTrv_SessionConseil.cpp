#include "storage/meetings/NetTableTrv_SessionConseil.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_DEFINIR_CLASSE(TNetSessionConseil, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSessionConseilQELAvantTarvik, TNetXiTrv, nullptr)

void TNetSessionConseil::ConvertirDepuisNet(const TypeNetSessionConseil& ANet, TypeSessionConseil& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  AArticle.DateDebut = ANet.DateDebut;
  AArticle.DateFin = ANet.DateFin;
  AArticle.PlaceRelativeAQeL = ANet.PlaceRelativeAQeL;
  AArticle.PlacesParSequence = ANet.PlacesParSequence;
  AArticle.DureeParJour = ANet.DureeParJour;
  AArticle.JoursDansSession = ANet.JoursDansSession;
  AArticle.PlacesDansSession = ANet.PlacesDansSession;
  AArticle.DureeParDefaut = ANet.DureeParDefaut;
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base->XiPeriodeNotation(), ANet.IdentPeriodeNotation, true, 0, false, AErreur, GetXi());
  AArticle.NbMaxConseils = ANet.NbMaxConseils;
  AArticle.ProfsObligatoiresSurAjoutConseil = ANet.ProfsObligatoiresSurAjoutConseil;
}

void TNetSessionConseil::ConvertirVersNet(const TypeSessionConseil& AArticle, TypeNetSessionConseil& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  ANet = TypeNetSessionConseil{};
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
  ANet.DateDebut = AArticle.DateDebut;
  ANet.DateFin = AArticle.DateFin;
  ANet.PlaceRelativeAQeL = AArticle.PlaceRelativeAQeL;
  ANet.PlacesParSequence = AArticle.PlacesParSequence;
  ANet.DureeParJour = AArticle.DureeParJour;
  ANet.JoursDansSession = AArticle.JoursDansSession;
  ANet.PlacesDansSession = AArticle.PlacesDansSession;
  ANet.DureeParDefaut = AArticle.DureeParDefaut;
  ANet.IdentPeriodeNotation =
      NumeroVersIdent(base->XiPeriodeNotation(), AArticle.NumeroPeriodeNotation, true, 0, false, AErreur, GetXi());
  ANet.NbMaxConseils = AArticle.NbMaxConseils;
  ANet.ProfsObligatoiresSurAjoutConseil = AArticle.ProfsObligatoiresSurAjoutConseil;
}

void TNetSessionConseilQELAvantTarvik::ConvertirDepuisNet(const TypeNetSessionConseilQELAvantTarvik& ANet,
                                                          TypeSessionConseil& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  const TypeChaineCourte20 libelle = ANet.Libelle;
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = libelle.EnChaine();
  AArticle.DateDebut = ANet.DateDebut;
  AArticle.DateFin = ANet.DateFin;
  AArticle.PlaceRelativeAQeL = ANet.PlaceRelativeAQeL;
  AArticle.PlacesParSequence = ANet.PlacesParSequence;
  AArticle.DureeParJour = ANet.DureeParJour;
  AArticle.JoursDansSession = ANet.JoursDansSession;
  AArticle.PlacesDansSession = ANet.PlacesDansSession;
  AArticle.DureeParDefaut = ANet.DureeParDefaut;
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base->XiPeriodeNotation(), ANet.IdentPeriodeNotation, true, 0, false, AErreur, GetXi());
  AArticle.NbMaxConseils = ANet.NbMaxConseils;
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
