#pragma once
// The pupils' absences of the current base: finding an absence, the absences
// of a pupil over dates or places, the state of an absence, the colour of
// its reason, where an open absence really ends, the subjects it makes the
// pupil miss and the texts of its dates and hours.
//
// An absence spans absolute places of the year's grid; its PlaceFin all
// bits set (cPlaceFinAbsenceOuverte) means it is still open, so places are
// always compared unsigned: an open absence reaches every later place.
// A "worked" place lies on an open week day of the school year, not on a
// holiday nor a free half-day.
//
// Main thread only: the routines share the cursors of the current base.
#include <cstdint>
#include <functional>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

struct TypeAbsenceEleve;

struct TypeDatePeriode {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};

// The unit of a minimum duration.
enum TypeChoixComptabilisation : uint8_t { HeuresDeCours, DemiJBrutes, DemiJCalculees, DemiJBulletin };
enum TypeReponse : uint8_t { OUI, NON };
// The accepted values of a flag: OUI accepts True, NON accepts False.
using TypeRecevabilite = TEnsemble<TypeReponse, OUI, NON>;
using TypeRegleeAdmin = TypeRecevabilite;
using TypeEstMotifSante = TypeRecevabilite;
using TypeEstHorsEtab = TypeRecevabilite;

// The criterion of an extraction of absences.
struct TypeCritereAbsence {
  TypeDatePeriode PeriodeNotation;
  // Only the period and the settlement apply.
  bool QueCriterePeriode = false;
  TypeChoixComptabilisation ChoixUnite = HeuresDeCours;
  bool AvecDuree = false;
  TypeRecevabilite Recevabilite;
  TypeRegleeAdmin RA;
  uint32_t DureeMinAbs = 0;
  int32_t NbRetardMin = 0;
  TypeEstMotifSante EstMotifSante;
  TypeEstHorsEtab EstHorsEtab;
  bool RechercheMotif = false;
  TypeEnsembleCardinal ListeMotif;
  bool SansCourrier = false;
  // Only absences whose follow-up deadline has come.
  bool EnvoiUrgent = false;
  bool AvecMinEnvoi = false;
  // Absences with an answered follow-up left out.
  bool AvecReponse = false;
  int32_t NbMinEnvoi = 0;
  TDateTime DateDuJour = 0;
};

// The working record of the count of places missed: the places already
// counted, and whether two courses fell on one of them.
struct TypeParametresCalculDuree {
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t Duree = 0;
  TypeEnsembleCardinal TablePlaces;
  bool AvecSuperposition = false;
};

class TAbsence {
 public:
  TAbsence() = delete;

  // The absence of that base with the record's pupil and first place; 0
  // when none.
  static uint32_t GetArticleNumero(uint32_t A_IBase, const TypeAbsenceEleve& AAbsenceEleve);
  static uint32_t GetArticleNumero(const TypeAbsenceEleve& AAbsenceEleve);
  // The pupil's absences meeting the closed range, by increasing start.
  static TypeListeCardinal ListeAbsencesDEleveEntreLesPlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                             uint32_t APlaceFin);
  // The pupil's absences whose days meet the dates, by increasing start.
  static TypeListeCardinal ListeAbsencesDEleve(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // The days of the absence meet the period. Raises for a missing absence.
  static bool AbsenceSurPeriode(uint32_t ANumero, TypeDatePeriode& LaPeriode);
  // Its last place; for an open one the present place, moved back to the
  // last worked place (0 when none). Raises for a missing absence.
  static uint32_t PlaceFinReelle(uint32_t ANumero);
  // The subjects of the pupil's courses within the absence, each once, in
  // the order met; and their labels, sorted, as a delimited list.
  static TypeListeCardinal ListeMatieresAbsence(uint32_t ANumero);
  static Chaine StrMatieresAbsence(uint32_t ANumero);
  // The hour labels of its start and of its real end, the "dd/mm" of its
  // first and last days, and the whole text.
  static Chaine StrHeureDebut(uint32_t ANumero);
  static Chaine StrHeureFin(uint32_t ANumero);
  static Chaine StrDateJourDebut(uint32_t ANumero);
  static Chaine StrDateJourFin(uint32_t ANumero);
  static Chaine StrDatesEtHeures(uint32_t ANumero, bool ACourt);

  // The absence overlaps the criterion's period and passes its tests.
  static bool AbsenceDansCritereExtraction(uint32_t ANumero, TypeCritereAbsence& ACritere);
  // The pupil's absences over the places of the dates, whatever their
  // flags; an open absence to its real end (now), so that one not begun by
  // then is not counted.
  static int32_t NombreDAbsencesDeLEleveSurLaPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
};

class TGestionAbsenceEleve : public TAbsence {
 public:
  TGestionAbsenceEleve() = delete;

  // False for a number that designates no absence.
  static bool EstUneAbsenceOuverte(uint32_t ANumero);
  static bool EstUneAbsenceOuverte(const TypeAbsenceEleve& AArticle);
  static bool EstReglee(uint32_t ANumero);
  static bool MotifEstRecevable(uint32_t ANumero);
  // The colour of its reason; white for a missing absence.
  static int32_t GetCouleurMotif(uint32_t ANumero);
  static int32_t GetCouleurMotif(const TypeAbsenceEleve& AArticle);
  static bool EstDuJour(uint32_t ANumero, TDateTime ADate);
  // As PlaceFinReelle, from the place before the present one: the place in
  // progress never counts. 0 for a missing absence.
  static uint32_t GetPlaceFinReelle(uint32_t ANumero);
  static uint32_t GetPlaceFinReelle(const TypeAbsenceEleve& AArticle);
  // A follow-up of the absence sent a letter (to guardians only when
  // AUniquementAuxResponsables), an SMS.
  static bool AUneLettreEnvoyee(uint32_t ANumero, bool AUniquementAuxResponsables);
  static bool AUnSMSEnvoye(uint32_t ANumero);
};

// The computations over absences: the walks, the places of course missed,
// the report-card half-days (hundredths of a half-day), the minimum duration
// and the display of the current absence, and the corrections made after a
// load. "The query's end" is the end place the absence queries give: the
// stored one, or for an open absence the last worked place up to now.
namespace VlmAbsenceEleve {

// ---- Walks: the absences' cursor is put back; each absence is current
// while the routine runs; the next one is fetched first, so the routine may
// delete the current one; True from the routine stops the walk.
bool PourChaqueAbsence(const TypeFonctionParcours& ARoutine);
bool PourChaqueAbsenceDeLEleveCourant(const TypeFonctionParcours& ARoutine);
// Only the absences meeting [APlaceDebut, APlaceFin] up to their query end.
bool PourChaqueAbsenceDeLEleveCourantEntre(const TypeFonctionParcours& ARoutine, uint32_t APlaceDebut,
                                           uint32_t APlaceFin);
// The routine called for each half-day that starts on a worked place, with
// a copy of the current absence's row narrowed to that half-day (an open
// absence up to its query end); True from the routine stops the walk. The
// stored row is never written: these computations read, and the published
// base refuses writes.
using TypeFonctionDemiJournee = std::function<bool(const TypeAbsenceEleve& ADemiJournee)>;
bool PourChaqueDemiJourneeDeLAbsenceCourante(const TypeFonctionDemiJournee& ARoutine);

// ---- The current pupil
bool EleveCourantAbsentEntre(uint32_t APlaceDebut, uint32_t APlaceFin);
uint32_t DerniereAbsenceDeLEleveCourant();
// False, and no current absence, when he has no open absence.
bool AccederAbsenceOuverteDeLEleveCourant();
// The pupil was absent at the occurrence of the teacher's course that
// precedes ANumeroCours in week ASemaine.
bool EleveAbsentAuCoursPrecedent(uint32_t ANumeroEleve, uint32_t ANumeroProfesseur, uint32_t ANumeroCours,
                                 uint32_t ASemaine);

// ---- Places of course missed
// Into AParametres, for the current absence: each absence place that falls
// on a course the pupil has that week (not modified, on a worked place, not
// exempted) counts once.
void CalculerDureeAbsenceCourante(TypeParametresCalculDuree& AParametres);
uint32_t DureeAbsenceCouranteEnPlaces();
uint32_t DureeAbsenceEnPlaces(uint32_t ANumero);
// The same within [APlaceDebut, APlaceFin]; an open absence, as above, only
// up to now (the courses after now are not missed yet).
uint32_t DureeAbsenceCouranteEnPlacesEntre(uint32_t APlaceDebut, uint32_t APlaceFin);
// Per subject, at the subject's rank in the label order (the array sized to
// the subject table): the places of its courses the absence meets.
void PlacesParMatiereDeLAbsenceCourante(TDynArray<uint32_t>& ATableau);
void PlacesParMatiereDeLAbsenceCouranteEntre(TDynArray<uint32_t>& ATableau, uint32_t APlaceDebut, uint32_t APlaceFin);
// The current pupil's absences of a reason other than an exemption.
uint32_t PlacesDeCoursManqueesDeLEleveCourant(uint32_t APlaceDebut, uint32_t APlaceFin);
uint32_t NombrePlacesTravailleesEntre(uint32_t APlaceDebut, uint32_t APlaceFin);

// ---- Report-card half-days (hundredths)
int32_t DemiJourneesBulletinCouranteEntre(uint32_t APlaceDebut, uint32_t APlaceFin);
int32_t DemiJourneesBulletinEntre(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin);
// The absence before the current one ends in the half-day of its end
// (AParLaFin) or start, for a reason other than an exemption.
bool PrecedenteFinitDansLaDemiJournee(bool AParLaFin);
// Filters: bit 0 accepts True, bit 1 accepts False. AMotifs nil: any reason.
// The sum in half-days.
float DemiJourneesBulletinDeLEleveCourant(uint32_t APlaceDebut, uint32_t APlaceFin, uint8_t AReglement,
                                          uint8_t ARecevabilite, const TypeEnsembleCardinal* AMotifs);

// ---- Criteria
bool DureeSuperieureAuMinimum(uint32_t ANumero, TypeDatePeriode& APeriode, uint32_t AMinimum,
                              TypeChoixComptabilisation AUnite);

// ---- The current absence shown
Chaine StrHeureDebutCourante();
Chaine StrHeureFinCourante();
Chaine StrDateFinLongueCourante();
Chaine StrDatesEtHeuresCourante(bool ACourt);

// ---- After a load, with the version the base was saved in: open absences
// closed after the year's end, their report-card values set, absences
// overlapping an earlier kept one deleted, exemption reasons' values reset.
// Each closure and deletion is journaled with the absence's ident.
void CorrigerAbsencesApresChargement(const TypeVersion& AVersion);

}  // namespace VlmAbsenceEleve
