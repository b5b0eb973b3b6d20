#pragma once
// The marking-period selection that every average of the program reads (all
// assignments, the whole year, one period of the class's marking kind, a date
// range, or one named period), the tests that decide whether a period or an
// assignment belongs to it, the per-base choices of a period within each
// marking kind, and the class-level lookups over the marking periods.
//
// The selection is shared by every open base: a caller sets it, computes,
// and puts it back. Saves stack (the last saved is the first restored), so
// that a routine which saves inside another's save restores the right state;
// TGardeSelection does both ends of a scope, whatever the way out. The
// selection, its saves and the stored choices are each thread's own: pages
// computed side by side on request threads never see each other's; a thread
// starts with the default selection, no save and no stored choice.
#include <cstdint>

#include "domain/VlmGlobales.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/structure/Type_GenreNotation.h"
#include "tables/marks/Type_PeriodeDeNotation.h"

class TBaseXiTrv;
struct TypeDevoir;
struct TypeRelationDevoirService;
struct TypeSelectionPeriodeNotation;

enum class TypeChoixNotation : uint8_t { TousLesDevoirs, AnneeComplete, NotationParDefaut, EntreDates, ParPeriode };

// The predefined periods' article numbers.
inline constexpr uint32_t cPeriodeTrimestre1 = 1;
inline constexpr uint32_t cPeriodeTrimestre2 = 2;
inline constexpr uint32_t cPeriodeTrimestre3 = 3;
inline constexpr uint32_t cPeriodeSemestre1 = 4;
inline constexpr uint32_t cPeriodeSemestre2 = 5;
inline constexpr uint32_t cPeriodeAnnuelle = 6;

struct TypePeriodeNotationCalcul {
  TypeChoixNotation ChoixNotation = TypeChoixNotation::TousLesDevoirs;
  uint32_t NumeroPeriodeNotation = 0;  // 0 for none
  TypePeriodeDeNotation InfosPeriodeNotation{};
  // Both bounds included.
  TDateTime DateDebutNotation = 0;
  TDateTime DateFinNotation = 0;
};

// The selection: the record the averages read and the globals it is built
// from.
struct TypeSelectionNotation {
  TypePeriodeNotationCalcul PeriodeNotationCalcul;
  uint32_t NumeroPeriodeSelection = 0;
  TypeChoixNotation ChoixNotationSelection = TypeChoixNotation::TousLesDevoirs;
  // The marking kind used when no class gives one.
  TypeGenreNotation GenreNotationSelection = TypeGenreNotation::Trimestrielle;
};

namespace VlmPeriodeNotation {

// ---- The thread's selection
TypeSelectionNotation& Selection();
inline TypePeriodeNotationCalcul& PeriodeNotationCalcul() { return Selection().PeriodeNotationCalcul; }

// The current base's stored choice of a period within the marking kind: 1 the
// year, 2 the first period (trimester 1 or semester 1), 3 the second, 4 the
// third trimester; 0 until one is stored. One entry per base number, kept for
// the thread's life.
uint32_t ChoixParNotation(TypeGenreNotation AGenre);
void SetChoixParNotation(TypeGenreNotation AGenre, uint32_t AChoix);
// Every choice of the base back to 0 (when the base is loaded).
void ReinitialiserChoixParNotation(int32_t ANumeroBase);

// Pushes the selection (the record and the three globals) on the stack of
// saves; RestaurerSelection pops the last one back. A restore without a save
// leaves the selection alone.
void SauverSelection();
void RestaurerSelection();
// The number of saves not yet restored.
int32_t ProfondeurSauvegardes();

// Saves the selection for a scope and restores it at its end, also when an
// exception leaves the scope. With AAvecChoixDuGenre the current base's stored
// choice of the selected marking kind is saved and restored too (the yearly
// computations change it).
class TGardeSelection {
 public:
  explicit TGardeSelection(bool AAvecChoixDuGenre = false);
  ~TGardeSelection();
  TGardeSelection(const TGardeSelection&) = delete;
  TGardeSelection& operator=(const TGardeSelection&) = delete;

 private:
  bool FAvecChoixDuGenre;
  TypeGenreNotation FGenre;
  uint32_t FChoix;
  int32_t FBase;
};

// ---- Building records
// From ChoixNotationSelection, NumeroPeriodeSelection and the year block.
void ConstruirePeriodeNotationCalcul(TypePeriodeNotationCalcul& ARecord);
// The record of one period (0: the whole year).
void RemplirDepuisPeriode(uint32_t ANumeroPeriode, TypePeriodeNotationCalcul& ARecord);
// Sets the choice and the period, then rebuilds the program-wide record.
void SelectionnerPeriode(TypeChoixNotation AChoix, uint32_t ANumeroPeriode);
// The selection record as the query objects take it (its kind 0 looks up no
// period-service relation).
TypeSelectionPeriodeNotation SelectionPourRequetes(const TypePeriodeNotationCalcul& ARecord);

// ---- Periods of the selection
uint32_t NumeroPeriodeDeLaSelection(TypeGenreNotation AGenre);
uint32_t PremierePeriodeDeGenre(TypeGenreNotation AGenre);
// Whether period N fits the record in force. The date-range and named-period
// choices read the current assignment and the current assignment-service
// link; PeriodeRetenueDe takes them explicitly (nil: none).
bool PeriodeRetenue(uint32_t ANumeroPeriode, bool AStricte);
bool PeriodeRetenueDe(uint32_t ANumeroPeriode, bool AStricte, const TypeDevoir* ADevoir,
                      const TypeRelationDevoirService* ALien);
// Whether the current assignment counts for the record in force. AClasse
// nil: no class reference; *AClasse 0: the class of each link's service.
bool DevoirCourantRetenu(const uint32_t* AClasse, TDateTime ADate);
bool DevoirRetenu(uint32_t ANumeroDevoir, const uint32_t* AClasse, TDateTime ADate);
// Whether one of the assignment's links falls in the record's period (what
// DevoirRetenu asks of a link before its class): without it the assignment
// is not retained, whatever the class.
bool DevoirDansLaPeriodeRetenue(uint32_t ANumeroDevoir, const TypeDevoir& ADevoir);
// Adds the current class's marking kind to the set (a bit per kind).
void AjouterGenreNotationDeClasse(uint32_t& AGenres);
// The default displayed week of the base: the week of today (from the grid's
// first day of the week) within the year's week range.
void DatesSemaineAfficheeParDefaut(TBaseXiTrv* ABase, TypeDatesSemaine& ADates);

// ---- Display helper
// "1h05", "12h30", "45min": the time of day of ADuree.
Chaine StrHeuresMinutes(TDateTime ADuree);
// The duration of ANombre grid places of the current base, as text.
Chaine StrDureeEnPlaces(int32_t ANombre);
// ANombre minutes as a duration text.
Chaine StrDureeEnMinutes(int32_t ANombre);

}  // namespace VlmPeriodeNotation

// Class-level lookups over the marking periods of the current base.
class TPeriodeNotation {
 public:
  TPeriodeNotation() = delete;

  // The period of that exact label; 0 when none.
  static uint32_t GetArticleNumero(const Chaine& ALibelle);
  // The same in the open base of that number.
  static uint32_t GetArticleNumero(uint32_t A_IBase, const Chaine& ALibelle);
  // The predefined period of the kind containing the date; 0 outside the
  // year (from its last date on) and for the kinds without periods.
  static uint32_t GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate);
  // The official period index: 0 to 2 trimesters, 3 and 4 semesters, 5 none.
  static uint8_t GetPeriodeOfficielle(TypeGenreNotation AGenreNotation, TDateTime ADate);
  static bool EstUnePeriodeNotationOfficielle(uint32_t ANumero);
  static Chaine StrLibelle(uint32_t ANumero);
  static bool GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation,
                                                              uint32_t ANumeroPeriodeNotation);
  static bool LibellePeriode(uint32_t ANumero, Chaine& ALibelle);
  static bool PeriodeADateDebut(uint32_t ANumero);
  static bool PeriodeADateFin(uint32_t ANumero);
  // The dates of the period for the class, its closing dates applied.
  static void DatesPeriodePourClasse(uint32_t APeriode, uint32_t AClasse, TDateTime& ADebut, TDateTime& AFin);
};

class TUtilitairePeriodeNotation {
 public:
  TUtilitairePeriodeNotation() = delete;

  // The current base's stored choice for the kind, as a predefined period.
  static uint32_t ConvertChoixParNotationEnNumeroPeriode(TypeGenreNotation AGenreNotation);
  static uint32_t ConvertNumeroPeriodeEnChoixParNotation(uint32_t ANumeroPeriode);
};
