#include "tables/meetings/TableTrv_SessionConseil.h"

#include "platform/Conversions.h"
#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_DEFINIR_CLASSE(TXiSessionConseil_Base, TXiClientServeur<TypeSessionConseil>, nullptr)
MK_DEFINIR_CLASSE(TXiSessionConseil, TXiSessionConseil_Base, nullptr)

TXiSessionConseil_Base::TXiSessionConseil_Base(TParametresAnnee* AParametresAnnee,
                                               TParametresGrille* AParametresGrille,
                                               TXiPeriodeNotation* APeriodesNotation)
    : FParametresAnnee(AParametresAnnee), FParametresGrille(AParametresGrille), FPeriodesNotation(APeriodesNotation) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexDateFin = DeclarerIndex(false, {u"!DateFin"});
  FIndexPeriodeNotation = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiSessionConseil_Base::DeclarerReferences() {
  TXiClientServeur<TypeSessionConseil>::DeclarerReferences();
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, false);
}

TypeListeCardinal TXiSessionConseil_Base::NumerosSessionsDePeriode(uint32_t ANumeroPeriodeNotation) {
  return ListeNumerosDeCle(FIndexPeriodeNotation, {ANumeroPeriodeNotation});
}

TXiSessionConseil::TXiSessionConseil(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                                     TXiPeriodeNotation* APeriodesNotation)
    : TXiSessionConseil_Base(AParametresAnnee, AParametresGrille, APeriodesNotation) {}

void TXiSessionConseil::InitialiserArticle(TypeSessionConseil& AArticle) {
  TXiSessionConseil_Base::InitialiserArticle(AArticle);
  TDateTime debut = Date();
  if (FParametresAnnee != nullptr &&
      (debut < FParametresAnnee->GetPremiereDate() || debut > FParametresAnnee->GetDerniereDate()))
    debut = FParametresAnnee->GetPremiereDate();
  AArticle.DateDebut = debut;
  AArticle.DateFin = static_cast<TDateTime>(Trunc(debut) + 7);
  if (FParametresGrille != nullptr) {
    const uint32_t placesParSequence = FParametresGrille->GetPlacesParSequence();
    // A new session's day begins after the last place of the timetable day.
    AArticle.PlaceRelativeAQeL = FParametresGrille->GetSequencesParJour() * placesParSequence;
    AArticle.PlacesParSequence = placesParSequence;
    AArticle.DureeParJour = 2 * placesParSequence;
    AArticle.PlacesDansSession = 2 * placesParSequence;
    AArticle.DureeParDefaut = placesParSequence;
  }
  if (FPeriodesNotation != nullptr)
    AArticle.NumeroPeriodeNotation = FPeriodesNotation->NumeroPeriodePredefinie(pnAnnuelle);
  AArticle.ProfsObligatoiresSurAjoutConseil = true;
}
