#pragma once
// TParametresAnnee: the parameter block of the school year of a base: its
// first and last dates, the number of weeks, the weeks of each place
// frequency, the colours and activation of the fortnight alternation, the end
// dates of the official marking periods, the marking window and the year's
// label. From the two dates and the grid's first day of the week it derives
// the week-aligned bounds of the year (week 1 starts on the first bound; a
// year never spans more than 52 weeks) and the set of the year's weeks, and
// it answers the date questions of the whole system: week of a date, dates of
// a week or of a set of weeks, current week and month, a date clamped to the
// year.
//
// Every setter is a numbered operation of the block (compare, announce to the
// persistence, store, recompute, record unless recording is off; the dates of
// the year also publish "DATESANNEESCOLAIRE"); ExecuterOperation replays the
// operations a peer recorded. Numbers and keys are shared with the main
// server (format-operations-annee.md). Owned by the school base object, which
// also owns the grid it is given; main thread only.
#include <array>
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/ParametresBase.h"
#include "platform/DateHeure.h"
#include "tables/types/Type_FrequencePlace.h"

class TParametresGrille;

// One byte.
enum class TypePeriodeNotationOfficielle : uint8_t {
  PremierTrimestre,
  SecondTrimestre,
  TroisiemeTrimestre,
  PremierSemestre,
  SecondSemestre,
  PeriodeContinue
};
MK_TYPEINFO_ENUMERATION(TypePeriodeNotationOfficielle, u"PremierTrimestre", u"SecondTrimestre",
                        u"TroisiemeTrimestre", u"PremierSemestre", u"SecondSemestre", u"PeriodeContinue");
static_assert(sizeof(TypePeriodeNotationOfficielle) == 1);

class TParametresAnnee : public TParametresBase {
  MK_CLASSE(TParametresAnnee);

 public:
  // The operation numbers (0 and 6 to 8 do not exist).
  static constexpr uint32_t cOperationNombreSemaines = 1;
  static constexpr uint32_t cOperationDomaineFrequence = 2;
  static constexpr uint32_t cOperationCouleurFrequence = 3;
  static constexpr uint32_t cOperationFrequenceActive = 4;
  static constexpr uint32_t cOperationPremiereEtDerniereDate = 5;
  static constexpr uint32_t cOperationDateNotationDebut = 9;
  static constexpr uint32_t cOperationDateNotationFin = 10;
  static constexpr uint32_t cOperationAnneeScolaire = 11;
  static constexpr uint32_t cOperationDateFinPeriodeNotationOfficielle = 12;

  // The fortnight alternation is the only one kept: numerator 2, frequency
  // numbers 1 to 4.
  static constexpr uint32_t cNumerateurAlternance = 2;
  static constexpr uint32_t cNombreFrequencesAlternance = 4;

  // AGrille gives the first day of the week; it must outlive the block. Every
  // field is 0, False or empty until Initialiser.
  explicit TParametresAnnee(TParametresGrille* AGrille);

  // The default year: the dates of DatesAnneeScolaireParDefaut (moved forward
  // to the grid's first day of the week unless they come from the holidays),
  // the country's number of weeks, empty frequency weeks, the alternation's
  // colours, the official periods cut from the year, the marking window on
  // the year and the label of the first date's year ("2026-2027"). Nothing is
  // recorded.
  void Initialiser() override;
  // Operations 1 to 5 and 9 to 12 through their setters; other numbers are
  // ignored. A missing key raises "Nom de paramètres inconnu", a value out of
  // its range ERangeError, before anything changes.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;
  // The bounds and the year's weeks from the two dates and the grid; the last
  // date is cut to the 52nd week. A grid without a first day raises
  // ERangeError and changes nothing.
  void RecalculerBornes();

  // ---- Setters (each a numbered operation; see the numbers above). A date
  // outside the years 1 to 9999 raises ERangeError and changes nothing.
  void SetNombreSemaines(uint32_t AValeur);
  // Compared on weeks 1 to 52, stored whole. A frequency outside H..QZ2
  // raises ERangeError.
  void SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine);
  // Numerator 2 and frequency number 1..4 only (ERangeError otherwise).
  void SetCouleurFrequence(uint32_t ANumerateur, uint32_t ANumeroFrequence, int32_t ACouleur);
  // Numerator 2 only (ERangeError otherwise).
  void SetFrequenceActive(uint32_t ANumerateur, Boolean AActive);
  // Stores both dates and recomputes the bounds (the last date may be cut);
  // nothing unless a date differs from the stored one or AForcee. Records
  // the dates as stored and AForcee; publishes "DATESANNEESCOLAIRE" (the
  // address of the first date) only when a date differed.
  void SetPremiereEtDerniereDate(TDateTime APremiereDate, TDateTime ADerniereDate, Boolean AForcee);
  void SetDateNotationDebut(TDateTime ADate);
  void SetDateNotationFin(TDateTime ADate);
  void SetAnneeScolaire(const Chaine& AAnneeScolaire);
  // A period outside PremierTrimestre..PeriodeContinue raises ERangeError.
  void SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate);

  // ---- Dates and weeks
  // The week of ADate counted from the first bound, ADansAnnee True; before
  // the first bound 0 and False; after the last bound the last week and
  // False.
  int32_t GetNumeroSemaine(TDateTime ADate, bool& ADansAnnee) const;
  // The week of today, today clamped to the year.
  int32_t GetNumeroSemaineCourante() const;
  // The first day of week ANumeroSemaine.
  TDateTime GetDateDebutSemaine(int32_t ANumeroSemaine) const;
  // The first day of the set's first week and the last day of its last week,
  // within the year; the last date twice for a set without weeks 1 to 52.
  void GetDatesDeDomaine(const TypeDomaine& ADomaine, TDateTime& APremiereDate, TDateTime& ADerniereDate) const;
  // Every week between the two dates (either order); empty when one of them
  // is outside weeks 1 to 52.
  TypeDomaine GetDomaineDeDates(TDateTime ADate1, TDateTime ADate2) const;
  // ADate clamped to the year; 0 stands for today.
  TDateTime BornerDate(TDateTime ADate) const;
  bool EstDansAnneeScolaire(TDateTime ADate) const;
  // The current (previous) week's first and last days, clamped to the year.
  TDateTime GetDateDebutSemaineCourante() const;
  TDateTime GetDateFinSemaineCourante() const;
  TDateTime GetDateDebutSemainePrecedente() const;
  TDateTime GetDateFinSemainePrecedente() const;
  // The first day of today's month; the first of the last date's month from
  // the last date on; the first date before the first date.
  TDateTime GetDateDebutMoisCourant() const;
  // The last day of that month, not after the last date.
  TDateTime GetDateFinMoisCourant() const;
  TDateTime GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode) const;

  // ---- Stored fields
  TParametresGrille* GetGrille() const { return FGrille; }
  uint32_t GetNombreSemaines() const { return FNombreSemaines; }
  const TypeDomaine& GetDomaineFrequence(TypeFrequencePlace AFrequence) const;
  int32_t GetCouleurFrequence(uint32_t ANumerateur, uint32_t ANumeroFrequence) const;
  bool GetFrequenceActive(uint32_t ANumerateur) const;
  TDateTime GetPremiereDate() const { return FPremiereDate; }
  TDateTime GetDerniereDate() const { return FDerniereDate; }
  TDateTime GetDateNotationDebut() const { return FDateNotationDebut; }
  TDateTime GetDateNotationFin() const { return FDateNotationFin; }
  const Chaine& GetAnneeScolaire() const { return FAnneeScolaire; }

  // ---- Derived fields
  const TypeDomaine& GetDomaineAnnee() const { return FDomaineAnnee; }
  TDateTime GetPremiereDateGrille() const { return FPremiereDateGrille; }
  TDateTime GetDerniereDateGrille() const { return FDerniereDateGrille; }

 private:
  struct TBornes {
    TDateTime DerniereDate = 0;
    TDateTime PremiereDateGrille = 0;
    TDateTime DerniereDateGrille = 0;
    TypeDomaine DomaineAnnee;
  };
  // The derived values of two dates, nothing stored.
  TBornes CalculerBornes(TDateTime APremiereDate, TDateTime ADerniereDate) const;
  void AppliquerBornes(const TBornes& ABornes);

  TParametresGrille* FGrille;  // not owned
  std::array<TypeDomaine, 3> FDomainesFrequences{};
  std::array<int32_t, cNombreFrequencesAlternance> FCouleursFrequences{};
  Boolean FFrequencesActives;
  TDateTime FPremiereDate = 0;
  TDateTime FDerniereDate = 0;
  uint32_t FNombreSemaines = 0;
  std::array<TDateTime, 6> FDatesFinPeriodesOfficielles{};
  TDateTime FDateNotationDebut = 0;
  TDateTime FDateNotationFin = 0;
  Chaine FAnneeScolaire;
  // ---- Derived (RecalculerBornes)
  TypeDomaine FDomaineAnnee;
  TDateTime FPremiereDateGrille = 0;
  TDateTime FDerniereDateGrille = 0;
};
