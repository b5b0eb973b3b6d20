#include "tables/settings/ParametresTrv_Annee.h"

#include <cmath>

#include "foundation/Calendrier.h"
#include "foundation/MethodesDomaine.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "tables/settings/OutilsParametresTrv.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/settings/Type_ParametresCalculateur.h"
#include "tables/settings/UtilitaireTrv_VacancesScolaires.h"

MK_DEFINIR_CLASSE(TParametresAnnee, TParametresBase, nullptr)

namespace {

// Subscribers read the new first date through the notification's argument.
constexpr char16_t cSujetDatesAnneeScolaire[] = u"DATESANNEESCOLAIRE";

// 1 January of year 1 and the day after 31 December 9999.
constexpr double cPremierJourCalendrier = -693593.0;
constexpr double cApresDernierJourCalendrier = 2958466.0;

// A school year never spans more than 52 weeks: the last bound is at most
// 363 days after the first.
constexpr double cEcartMaxBornes = 364;

// Dates from the main server go through the week arithmetic: one outside the
// calendar would make no sense of it.
void VerifierDate(TDateTime ADate) {
  if (!(ADate >= cPremierJourCalendrier && ADate < cApresDernierJourCalendrier))
    throw ERangeError(Format(LoadResString(rsAnneeDateIncorrecte), {FloatToStr(ADate)}));
}

void VerifierFrequence(uint32_t AFrequence) {
  if (AFrequence > static_cast<uint32_t>(TypeFrequencePlace::QZ2)) LeverHorsEtendue(rsAnneeFrequencePlaceIncorrecte, AFrequence);
}

void VerifierNumerateur(uint32_t ANumerateur) {
  if (ANumerateur != TParametresAnnee::cNumerateurAlternance) LeverHorsEtendue(rsAnneeNumerateurIncorrect, ANumerateur);
}

void VerifierNumeroFrequence(uint32_t ANumeroFrequence) {
  if (ANumeroFrequence < 1 || ANumeroFrequence > TParametresAnnee::cNombreFrequencesAlternance)
    LeverHorsEtendue(rsAnneeNumeroFrequenceIncorrect, ANumeroFrequence);
}

void VerifierPeriode(uint32_t APeriode) {
  if (APeriode > static_cast<uint32_t>(TypePeriodeNotationOfficielle::PeriodeContinue))
    LeverHorsEtendue(rsAnneePeriodeNotationIncorrecte, APeriode);
}

TDateTime PremierJourDuMois(TDateTime ADate) {
  int annee, mois, jour;
  DecodeDate(ADate, annee, mois, jour);
  return EncodeDate(annee, mois, 1);
}

}  // namespace

TParametresAnnee::TParametresAnnee(TParametresGrille* AGrille) : FGrille(AGrille) {
  if (FGrille == nullptr) throw EArgumentException(LoadResString(rsAnneeSansGrille));
}

// ------------------------------------------------------------ defaults

void TParametresAnnee::Initialiser() {
  TDateTime premiere, derniere;
  bool depuisVacances;
  DatesAnneeScolaireParDefaut(premiere, derniere, depuisVacances);
  if (!depuisVacances) {
    // The year starts on the grid's first day of the week, both dates
    // moving forward together.
    int32_t decalage = static_cast<int32_t>(FGrille->GetPremierJourSemaine()) - DayOfWeek(premiere);
    if (decalage < 0) decalage += 7;
    premiere += decalage;
    derniere += decalage;
  }
  const TBornes bornes = CalculerBornes(premiere, derniere);
  FPremiereDate = premiere;
  FDerniereDate = derniere;
  AppliquerBornes(bornes);

  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FNombreSemaines = static_cast<uint32_t>(pays.NombreSemainesParDefaut);
  FDomainesFrequences.fill(DomaineVide);
  FCouleursFrequences = {0x38BEEA, 0xFFC999, 0, 0};
  FFrequencesActives = true;

  const int64_t jours = Trunc(FDerniereDate - FPremiereDate);
  const auto periode = [this](TypePeriodeNotationOfficielle APeriode) -> TDateTime& {
    return FDatesFinPeriodesOfficielles[static_cast<size_t>(APeriode)];
  };
  periode(TypePeriodeNotationOfficielle::PremierTrimestre) = FPremiereDate + static_cast<double>(jours / 4);
  periode(TypePeriodeNotationOfficielle::SecondTrimestre) = FPremiereDate + static_cast<double>(2 * (jours / 4));
  periode(TypePeriodeNotationOfficielle::TroisiemeTrimestre) = FDerniereDate;
  periode(TypePeriodeNotationOfficielle::PremierSemestre) = FPremiereDate + static_cast<double>(jours / 2);
  periode(TypePeriodeNotationOfficielle::SecondSemestre) = FDerniereDate;
  periode(TypePeriodeNotationOfficielle::PeriodeContinue) = FDerniereDate;

  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

// ------------------------------------------------------------ bounds

TParametresAnnee::TBornes TParametresAnnee::CalculerBornes(TDateTime APremiereDate, TDateTime ADerniereDate) const {
  TBornes bornes;
  bornes.DerniereDate = ADerniereDate;
  // Raise for a grid without a first day of the week.
  bornes.PremiereDateGrille = FGrille->PremierJourDeSemaine(APremiereDate);
  bornes.DerniereDateGrille = FGrille->DernierJourDeSemaine(ADerniereDate);
  if (bornes.DerniereDateGrille - bornes.PremiereDateGrille >= cEcartMaxBornes) {
    bornes.DerniereDateGrille = bornes.PremiereDateGrille + (cEcartMaxBornes - 1);
    bornes.DerniereDate = bornes.DerniereDateGrille;
  }
  const int32_t semaines =
      TMethodesCalendrier::NumeroSemaine(bornes.DerniereDateGrille, bornes.PremiereDateGrille, false);
  if (semaines >= 1) bornes.DomaineAnnee.InclurePlage(1, static_cast<uint8_t>(semaines >= 52 ? 52 : semaines));
  return bornes;
}

void TParametresAnnee::AppliquerBornes(const TBornes& ABornes) {
  FDerniereDate = ABornes.DerniereDate;
  FPremiereDateGrille = ABornes.PremiereDateGrille;
  FDerniereDateGrille = ABornes.DerniereDateGrille;
  FDomaineAnnee = ABornes.DomaineAnnee;
}

void TParametresAnnee::RecalculerBornes() { AppliquerBornes(CalculerBornes(FPremiereDate, FDerniereDate)); }

// ------------------------------------------------------------ replay

void TParametresAnnee::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  // Every value is read and checked before the setter runs: a missing key or
  // a value out of range leaves the block as it was.
  switch (AOperation) {
    case cOperationNombreSemaines:
      SetNombreSemaines(AParametres.GetCardinal(u""));
      break;
    case cOperationDomaineFrequence: {
      const uint32_t frequence = AParametres.GetCardinal(u"FP");
      const TypeDomaine domaine = AParametres.GetDomaine(u"DM");
      VerifierFrequence(frequence);
      SetDomaineFrequence(static_cast<TypeFrequencePlace>(frequence), domaine);
      break;
    }
    case cOperationCouleurFrequence: {
      const uint32_t numerateur = AParametres.GetCardinal(u"NU");
      const uint32_t numeroFrequence = AParametres.GetCardinal(u"NF");
      const int32_t couleur = AParametres.GetInteger(u"CO");
      SetCouleurFrequence(numerateur, numeroFrequence, couleur);
      break;
    }
    case cOperationFrequenceActive: {
      const uint32_t numerateur = AParametres.GetCardinal(u"NF");
      const Boolean active = AParametres.GetBoolean(u"AC");
      SetFrequenceActive(numerateur, active);
      break;
    }
    case cOperationPremiereEtDerniereDate: {
      const TDateTime premiere = AParametres.GetDateTime(u"PP");
      const TDateTime derniere = AParametres.GetDateTime(u"PD");
      const Boolean forcee = AParametres.GetBoolean(u"PF");
      SetPremiereEtDerniereDate(premiere, derniere, forcee);
      break;
    }
    case cOperationDateNotationDebut:
      SetDateNotationDebut(AParametres.GetDateTime(u""));
      break;
    case cOperationDateNotationFin:
      SetDateNotationFin(AParametres.GetDateTime(u""));
      break;
    case cOperationAnneeScolaire:
      SetAnneeScolaire(AParametres.GetChaine(u""));
      break;
    case cOperationDateFinPeriodeNotationOfficielle: {
      const uint32_t periode = AParametres.GetCardinal(u"PER");
      const TDateTime date = AParametres.GetDateTime(u"DATE");
      VerifierPeriode(periode);
      SetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(periode), date);
      break;
    }
    default:
      // Numbers 0 and 6 to 8 do not exist; a larger one comes from a newer
      // program: nothing to do here.
      break;
  }
}

// ------------------------------------------------------------ setters

void TParametresAnnee::SetNombreSemaines(uint32_t AValeur) {
  ChangerCardinal(FNombreSemaines, AValeur, cOperationNombreSemaines);
}

void TParametresAnnee::SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine) {
  const auto frequence = static_cast<uint32_t>(AFrequence);
  VerifierFrequence(frequence);
  TypeDomaine& domaine = FDomainesFrequences[frequence];
  // Weeks 1 to 52 only: the bits outside carry no week.
  if (domaine == ADomaine) return;
  AvantModification();
  domaine = ADomaine;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationDomaineFrequence,
                         {CreerParametreCardinal(frequence, u"FP"), CreerParametreDomaine(domaine, u"DM")}, false);
}

void TParametresAnnee::SetCouleurFrequence(uint32_t ANumerateur, uint32_t ANumeroFrequence, int32_t ACouleur) {
  VerifierNumerateur(ANumerateur);
  VerifierNumeroFrequence(ANumeroFrequence);
  int32_t& couleur = FCouleursFrequences[ANumeroFrequence - 1];
  if (couleur == ACouleur) return;
  AvantModification();
  couleur = ACouleur;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationCouleurFrequence,
                         {CreerParametreCardinal(ANumerateur, u"NU"), CreerParametreCardinal(ANumeroFrequence, u"NF"),
                          CreerParametreInteger(couleur, u"CO")},
                         false);
}

void TParametresAnnee::SetFrequenceActive(uint32_t ANumerateur, Boolean AActive) {
  VerifierNumerateur(ANumerateur);
  if (bool(FFrequencesActives) == bool(AActive)) return;
  AvantModification();
  FFrequencesActives = AActive;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationFrequenceActive,
                         {CreerParametreCardinal(ANumerateur, u"NF"), CreerParametreBooleen(FFrequencesActives, u"AC")},
                         false);
}

void TParametresAnnee::SetPremiereEtDerniereDate(TDateTime APremiereDate, TDateTime ADerniereDate,
                                                 Boolean AForcee) {
  VerifierDate(APremiereDate);
  VerifierDate(ADerniereDate);
  // The bounds first: a grid without a first day raises before anything
  // changes. The last date is compared as it would be stored, so that the
  // same too-long year given again is no change.
  const TBornes bornes = CalculerBornes(APremiereDate, ADerniereDate);
  const bool differentes = APremiereDate != FPremiereDate || bornes.DerniereDate != FDerniereDate;
  if (!differentes && !AForcee) return;
  AvantModification();
  FPremiereDate = APremiereDate;
  AppliquerBornes(bornes);
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationPremiereEtDerniereDate,
                         {CreerParametreDateTime(FPremiereDate, u"PP"), CreerParametreDateTime(FDerniereDate, u"PD"),
                          CreerParametreBooleen(AForcee, u"PF")},
                         false);
  if (differentes && FPublisher != nullptr)
    FPublisher->NotifierParametreBase(this, cNotifApresModification, cSujetDatesAnneeScolaire, &FPremiereDate);
}

void TParametresAnnee::SetDateNotationDebut(TDateTime ADate) {
  VerifierDate(ADate);
  if (ADate == FDateNotationDebut) return;
  AvantModification();
  FDateNotationDebut = ADate;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationDateNotationDebut, {CreerParametreDateTime(FDateNotationDebut, u"")}, false);
}

void TParametresAnnee::SetDateNotationFin(TDateTime ADate) {
  VerifierDate(ADate);
  if (ADate == FDateNotationFin) return;
  AvantModification();
  FDateNotationFin = ADate;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationDateNotationFin, {CreerParametreDateTime(FDateNotationFin, u"")}, false);
}

void TParametresAnnee::SetAnneeScolaire(const Chaine& AAnneeScolaire) {
  ChangerChaine(FAnneeScolaire, AAnneeScolaire, cOperationAnneeScolaire);
}

void TParametresAnnee::SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode,
                                                           TDateTime ADate) {
  const auto periode = static_cast<uint32_t>(APeriode);
  VerifierPeriode(periode);
  VerifierDate(ADate);
  TDateTime& date = FDatesFinPeriodesOfficielles[periode];
  if (date == ADate) return;
  AvantModification();
  date = ADate;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationDateFinPeriodeNotationOfficielle,
                         {CreerParametreCardinal(periode, u"PER"), CreerParametreDateTime(date, u"DATE")}, false);
}

// ------------------------------------------------------------ dates and weeks

int32_t TParametresAnnee::GetNumeroSemaine(TDateTime ADate, bool& ADansAnnee) const {
  ADansAnnee = false;
  if (ADate < FPremiereDateGrille) return 0;
  if (ADate > FDerniereDateGrille)
    return TMethodesCalendrier::NumeroSemaine(FDerniereDateGrille, FPremiereDateGrille, false);
  ADansAnnee = true;
  return TMethodesCalendrier::NumeroSemaine(ADate, FPremiereDateGrille, false);
}

int32_t TParametresAnnee::GetNumeroSemaineCourante() const {
  TDateTime aujourdhui = Date();
  if (aujourdhui < FPremiereDate) aujourdhui = FPremiereDate;
  if (aujourdhui > FDerniereDate) aujourdhui = FDerniereDate;
  bool dansAnnee;
  return GetNumeroSemaine(aujourdhui, dansAnnee);
}

TDateTime TParametresAnnee::GetDateDebutSemaine(int32_t ANumeroSemaine) const {
  return FPremiereDateGrille + 7.0 * ANumeroSemaine - 7;
}

void TParametresAnnee::GetDatesDeDomaine(const TypeDomaine& ADomaine, TDateTime& APremiereDate,
                                         TDateTime& ADerniereDate) const {
  if (ADomaine.NombreSemaines() == 0) {
    APremiereDate = FDerniereDate;
    ADerniereDate = FDerniereDate;
    return;
  }
  APremiereDate = GetDateDebutSemaine(static_cast<int32_t>(ADomaine.PremiereSemaine()));
  if (APremiereDate < FPremiereDate) APremiereDate = FPremiereDate;
  ADerniereDate = GetDateDebutSemaine(static_cast<int32_t>(ADomaine.DerniereSemaine())) + 6;
  if (ADerniereDate > FDerniereDate) ADerniereDate = FDerniereDate;
}

TypeDomaine TParametresAnnee::GetDomaineDeDates(TDateTime ADate1, TDateTime ADate2) const {
  return TMethodesDomaine::CreerDepuisDates(ADate1, ADate2, FPremiereDateGrille);
}

TDateTime TParametresAnnee::BornerDate(TDateTime ADate) const {
  TDateTime date = ADate == 0 ? Date() : ADate;
  if (date < FPremiereDate) date = FPremiereDate;
  if (date > FDerniereDate) date = FDerniereDate;
  return date;
}

bool TParametresAnnee::EstDansAnneeScolaire(TDateTime ADate) const {
  return FPremiereDate <= ADate && ADate <= FDerniereDate;
}

TDateTime TParametresAnnee::GetDateDebutSemaineCourante() const {
  return BornerDate(GetDateDebutSemaine(GetNumeroSemaineCourante()));
}

TDateTime TParametresAnnee::GetDateFinSemaineCourante() const {
  return BornerDate(GetDateDebutSemaine(GetNumeroSemaineCourante()) + 6);
}

TDateTime TParametresAnnee::GetDateDebutSemainePrecedente() const {
  return BornerDate(GetDateDebutSemaine(GetNumeroSemaineCourante()) - 7);
}

TDateTime TParametresAnnee::GetDateFinSemainePrecedente() const {
  return BornerDate(GetDateDebutSemaine(GetNumeroSemaineCourante()) - 7 + 6);
}

TDateTime TParametresAnnee::GetDateDebutMoisCourant() const {
  TDateTime debut = PremierJourDuMois(Date());
  if (debut >= FDerniereDate)
    debut = PremierJourDuMois(FDerniereDate);
  else if (debut < FPremiereDate)
    debut = FPremiereDate;
  return debut;
}

TDateTime TParametresAnnee::GetDateFinMoisCourant() const {
  TDateTime fin = IncMonth(PremierJourDuMois(GetDateDebutMoisCourant()), 1) - 1;
  if (fin > FDerniereDate) fin = FDerniereDate;
  return fin;
}

TDateTime TParametresAnnee::GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode) const {
  const auto periode = static_cast<uint32_t>(APeriode);
  VerifierPeriode(periode);
  return FDatesFinPeriodesOfficielles[periode];
}

// ------------------------------------------------------------ field access

const TypeDomaine& TParametresAnnee::GetDomaineFrequence(TypeFrequencePlace AFrequence) const {
  const auto frequence = static_cast<uint32_t>(AFrequence);
  VerifierFrequence(frequence);
  return FDomainesFrequences[frequence];
}

int32_t TParametresAnnee::GetCouleurFrequence(uint32_t ANumerateur, uint32_t ANumeroFrequence) const {
  VerifierNumerateur(ANumerateur);
  VerifierNumeroFrequence(ANumeroFrequence);
  return FCouleursFrequences[ANumeroFrequence - 1];
}

bool TParametresAnnee::GetFrequenceActive(uint32_t ANumerateur) const {
  VerifierNumerateur(ANumerateur);
  return FFrequencesActives;
}
