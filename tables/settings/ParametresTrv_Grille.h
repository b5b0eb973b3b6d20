#pragma once
// TParametresGrille: the parameter block of the timetable grid. It says which
// days of the week are open and which day starts the week, how a day is cut
// into sequences and places (the timetable's smallest unit of time), the
// canteen period and its four services, the two inter-class breaks, the free
// half-days and the place that splits a day for absences; and it turns dates,
// day ranks, open-day positions and places into one another.
//
// Three units: the day rank (0..6 from the grid's first day), the open-day
// position (a day's position among the open days) and the place (0 .. places
// per day - 1 within a day; open-day position x places per day + place within
// the week). Week days count 1 (Sunday) to 7 (Saturday).
//
// Every setter is a numbered operation of the block (compare, announce to the
// persistence, store, recompute, record unless recording is off, publish for
// the open days); ExecuterOperation replays the operations a peer recorded.
// The numbers and keys below are shared with the main server. Owned by the
// school base object; main thread only.
#include <array>
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/ParametresBase.h"
#include "platform/DateHeure.h"
#include "platform/TypeInfo.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/common/Type_JoursSemaine.h"

// Planned canteen filling of one service: [week 1..52 at 0..51][day rank 0..6].
using TypeRemplissage = std::array<std::array<uint32_t, 7>, 52>;
static_assert(sizeof(TypeRemplissage) == 52 * 7 * 4);
// The filling of one week, by day rank; both travel whole in remote calls.
using TypeRemplissageSemaine = std::array<uint32_t, 7>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeRemplissageSemaine, &TypeInfo_Cardinal, nullptr);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeRemplissage, &TypeInfo_TypeRemplissageSemaine, nullptr);

// An inter-class break as the grid service names it: 1 (morning) or 2
// (afternoon), one byte.
using TypeInterClasseDemiJournee = uint8_t;
inline constexpr TTypeInfo TypeInfo_TypeInterClasseDemiJournee{.Kind = tkInteger,
                                                               .Nom = u"TypeInterClasseDemiJournee",
                                                               .Taille = sizeof(TypeInterClasseDemiJournee),
                                                               .TypeOrdinal = otUByte,
                                                               .Min = 1,
                                                               .Max = 2};

// One canteen service.
struct TypeServiceDemiPension {
  uint32_t Debut = 0;  // first place
  uint32_t Fin = 0;    // last place
  uint32_t Effectif = 0;
  TypeRemplissage Remplissage{};
  Boolean Actif;
};

// An open flag, or a canteen flag, by day rank 0..6.
using TypeDrapeauxJours = std::array<Boolean, 7>;

class TParametresGrille : public TParametresBase {
  MK_CLASSE(TParametresGrille);

 public:
  // The operation numbers (3 and 5 to 8 are not used).
  static constexpr uint32_t cOperationPlacesParSequence = 0;
  static constexpr uint32_t cOperationSequencesParJour = 1;
  static constexpr uint32_t cOperationDureeSequence = 2;
  static constexpr uint32_t cOperationPremierJourSemaine = 4;
  static constexpr uint32_t cOperationRemplissageJour = 9;
  static constexpr uint32_t cOperationServiceActif = 10;
  static constexpr uint32_t cOperationServicesInactifs = 11;
  static constexpr uint32_t cOperationServiceEffectif = 12;
  static constexpr uint32_t cOperationServiceDebutFin = 13;
  static constexpr uint32_t cOperationDemiPensionDebutFin = 14;
  static constexpr uint32_t cOperationDemiPensionActivations = 15;
  static constexpr uint32_t cOperationJourneeContinue = 16;
  static constexpr uint32_t cOperationJourConcerneDemiPension = 17;
  static constexpr uint32_t cOperationInterClasseActive = 18;
  static constexpr uint32_t cOperationInterClassePlace = 19;
  static constexpr uint32_t cOperationJourLibre = 20;
  static constexpr uint32_t cOperationHeuresPleinesApresMidi = 21;
  static constexpr uint32_t cOperationGrilleImposeeParQEL = 22;
  static constexpr uint32_t cOperationJoursOuvres = 23;
  static constexpr uint32_t cOperationPlaceDemiJourneeAbsence = 24;

  static constexpr uint32_t cNombreServicesDemiPension = 4;
  // An inter-class break that is not placed.
  static constexpr uint8_t cInterClasseNonPlacee = 255;

  // Every field 0, False or empty; the school base puts the defaults in place.
  TParametresGrille() = default;

  // The defaults record of the distribution country, applied.
  void Initialiser() override;
  // Operations 0 to 24 through their setters; other numbers are ignored. A
  // missing key raises "Nom de paramètres inconnu" and a value out of its
  // range ERangeError, before anything changes.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // Copies the cut of the day and the open days, then derives the canteen
  // period, the absence split, the breaks and the free half-days. Nothing is
  // recorded. A first day outside 1..7 or a day too large raises ERangeError
  // and changes nothing.
  void AppliquerValeursParDefaut(const TypeValeursParDefautGrille& AValeurs);
  // The derived sizes from the stored fields; they keep their values while
  // sequences per day, places per sequence or the open days are 0.
  void CalculerTailles();
  // The canteen defaults: period, activations and the four services.
  void InitialiserDemiPension();
  void CompterJoursOuvres();

  // The grid can hold this many places per sequence and sequences per day:
  // the places of a whole week (seven days) fit a signed 32-bit count.
  static bool TailleAdmise(uint32_t APlacesParSequence, uint32_t ASequencesParJour);

  // ---- Setters (each a numbered operation; see the numbers above).
  // Places per sequence and sequences per day that the grid cannot hold
  // (TailleAdmise) raise ERangeError.
  void SetPlacesParSequence(uint32_t AValeur);
  void SetSequencesParJour(uint32_t AValeur);
  // Compared with the tolerant comparison of durations; recorded in days.
  void SetDureeSequence(const TypeDuree& AValeur);
  // 1 (Sunday) .. 7 (Saturday); another value raises ERangeError.
  void SetPremierJourSemaine(uint32_t AValeur);
  // Service 0..3, week 1..52, day rank 0..6 (ERangeError otherwise).
  void SetDemiPensionServiceRemplissageJour(uint32_t AService, uint32_t ASemaine, uint32_t AValeur, uint32_t AJour);
  // One operation 9 per changed cell, weeks then days in order; when
  // recording is off the table is copied at once.
  void SetDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& ARemplissage);
  void SetDemiPensionServiceActif(uint32_t AService, Boolean AValeur);
  // Services AService to 3 become inactive; nothing when none of them is
  // active (a service above 3 names none).
  void MettreDemiPensionServicesInactifFrom(uint32_t AService);
  void SetDemiPensionServiceEffectif(uint32_t AService, uint32_t AEffectif);
  void SetDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin);
  void SetDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin);
  void SetDemiPensionActivations(Boolean AActivation, Boolean ARepartition);
  // Set to True, the canteen defaults are put in place after storing.
  void SetJourneeContinue(Boolean AValeur);
  void SetJourConcerneDemiPension(uint32_t AJour, Boolean AValeur);
  // Break 1 (morning) or 2 (afternoon), ERangeError otherwise.
  void SetInterClasseActive(uint32_t AInterClasse, Boolean AValeur);
  void SetInterClassePlace(uint32_t AInterClasse, uint8_t APlace);
  // Open-day position 0..6.
  void SetJourLibre(TypeDemiJournee ADemiJournee, uint32_t AJour, Boolean AValeur);
  void SetAvecHeuresPleinesApresMidi(Boolean AValeur);
  void SetGrilleImposeeParQEL(Boolean AValeur);
  // Records only the changed days ("JO" and the rank) and publishes
  // "JOURSOUVRES" after a change; the sizes are recomputed in every case.
  void SetJoursOuvres(const TypeDrapeauxJours& AJoursOuvres);
  void SetPlaceDemiJourneeAbsence(uint32_t AValeur);

  // ---- Days and places
  // The rank of a week day (1..7) from the first day.
  int32_t GetRangJourDansSemaine(int32_t AJourSemaine) const;
  // The week day (1..7) of a rank.
  int32_t GetJourDeRang(int32_t ARang) const;
  int32_t GetRangJourDeDate(TDateTime ADate) const;
  // The rank of a day numbered 0 (Monday) .. 6 (Sunday).
  int32_t GetRangJourDepuisLundi(int32_t AJour) const;
  bool EstJourOuvre(TDateTime ADate) const;
  // The date reached by moving ANombre open days forward (the date itself
  // for 0 or less). Without any open day, ANombre > 0 raises ERangeError.
  TDateTime AjouterJoursOuvres(int32_t ANombre, TDateTime ADate) const;
  // The first (last) day of the grid week that holds the date.
  TDateTime PremierJourDeSemaine(TDateTime ADate) const;
  TDateTime DernierJourDeSemaine(TDateTime ADate) const;
  // The highest open rank, -1 when no day is open.
  int32_t DernierJourOuvre() const;
  // The open-day position of rank ARang (0..6, ERangeError otherwise): ARang
  // minus the closed days among ranks 1 to ARang.
  int32_t GetNombreJoursOuvres(int32_t ARang) const;
  int32_t GetIndiceJourOuvreDeDate(TDateTime ADate) const;
  // The rank of the (AIndice+1)-th open day; AIndice when there are not that
  // many.
  int32_t GetIndiceJourOuvre(int32_t AIndice) const;
  // Open days from the first date to the last, both included; 0 when the
  // first is later.
  int32_t NombreJoursOuvresEntre(TDateTime APremiereDate, TDateTime ADerniereDate) const;
  // Whether the half-day of a place of the week is free; a place outside the
  // week raises ERangeError.
  bool EstPlaceLibre(int32_t APlace) const;
  TypeDuree DureeDePlaces(int32_t ANombre) const;
  // Whole places in the duration; 2147483647 when places last nothing.
  int32_t NombrePlacesDansDuree(const TypeDuree& ADuree) const;
  // The ranks below the open-day count whose canteen flag is set.
  TypeJoursSemaine GetJoursConcernesDemiPension() const;

  // ---- Stored fields
  uint32_t GetPlacesParSequence() const { return FPlacesParSequence; }
  uint32_t GetSequencesParJour() const { return FSequencesParJour; }
  const TypeDuree& GetDureeSequence() const { return FDureeSequence; }
  uint32_t GetPremierJourSemaine() const { return FPremierJourSemaine; }
  const TypeDrapeauxJours& GetJoursOuvres() const { return FJoursOuvres; }
  bool GetDemiPensionActive() const { return FDemiPensionActive; }
  bool GetActivationRepartition() const { return FActivationRepartition; }
  uint32_t GetDemiPensionDebut() const { return FDemiPensionDebut; }
  uint32_t GetDemiPensionFin() const { return FDemiPensionFin; }
  // AService 0..3 (ERangeError otherwise).
  const TypeServiceDemiPension& GetServiceDemiPension(uint32_t AService) const;
  bool GetJourneeContinue() const { return FJourneeContinue; }
  const TypeDrapeauxJours& GetJoursConcernesDemiPensionParRang() const { return FJoursConcernesDemiPension; }
  // AInterClasse 1 or 2 (ERangeError otherwise).
  bool GetInterClasseActive(uint32_t AInterClasse) const;
  uint8_t GetInterClassePlace(uint32_t AInterClasse) const;
  const TypeDemiJoursLibres& GetJoursLibres() const { return FJoursLibres; }
  bool GetAvecHeuresPleinesApresMidi() const { return FAvecHeuresPleinesApresMidi; }
  bool GetGrilleImposeeParQEL() const { return FGrilleImposeeParQEL; }
  uint32_t GetPlaceDemiJourneeAbsence() const { return FPlaceDemiJourneeAbsence; }

  // ---- Derived fields
  int32_t GetNombreJoursOuvres() const { return FNombreJoursOuvres; }
  uint32_t GetPlacesParJour() const { return FPlacesParJour; }
  uint32_t GetDernierePlaceJour() const { return FDernierePlaceJour; }
  const TypeDuree& GetDureePlace() const { return FDureePlace; }
  // Open days - 1 (the field; DernierJourOuvre looks at the flags).
  int32_t GetDernierJourOuvre() const { return FDernierJourOuvre; }
  int32_t GetPlacesParSemaine() const { return FPlacesParSemaine; }
  int32_t GetDernierePlaceSemaine() const { return FDernierePlaceSemaine; }
  int32_t GetDernierMotPlacesSemaine() const { return FDernierMotPlacesSemaine; }
  int32_t GetNombreMotsPlacesSemaine() const { return FNombreMotsPlacesSemaine; }
  int32_t GetDureeSequenceEnMinutes() const { return FDureeSequenceEnMinutes; }
  int32_t GetDureePlaceEnMinutes() const { return FDureePlaceEnMinutes; }
  int32_t GetPlacesParSemaineComplete() const { return FPlacesParSemaineComplete; }

 private:
  // True when the operation is to be recorded; asked once per change, since
  // a base that does not journal marks its work session then.
  bool Enregistrer() { return !SansEnregistrement(); }
  void EnregistrerCellule(uint32_t AService, uint32_t ASemaine, uint32_t AJour);

  // ---- Stored
  uint32_t FPlacesParSequence = 0;
  uint32_t FSequencesParJour = 0;
  TypeDuree FDureeSequence;
  uint32_t FPremierJourSemaine = 0;
  TypeDrapeauxJours FJoursOuvres{};
  Boolean FDemiPensionActive;
  Boolean FActivationRepartition;
  uint32_t FDemiPensionDebut = 0;
  uint32_t FDemiPensionFin = 0;
  std::array<TypeServiceDemiPension, cNombreServicesDemiPension> FServicesDemiPension{};
  Boolean FJourneeContinue;
  TypeDrapeauxJours FJoursConcernesDemiPension{};
  std::array<Boolean, 2> FInterClasseActive{};   // breaks 1 and 2 at 0 and 1
  std::array<uint8_t, 2> FInterClassePlace{};    // breaks 1 and 2 at 0 and 1
  TypeDemiJoursLibres FJoursLibres{};
  Boolean FAvecHeuresPleinesApresMidi;
  Boolean FGrilleImposeeParQEL;
  uint32_t FPlaceDemiJourneeAbsence = 0;

  // ---- Derived (CalculerTailles)
  int32_t FNombreJoursOuvres = 0;
  uint32_t FPlacesParJour = 0;
  uint32_t FDernierePlaceJour = 0;
  TypeDuree FDureePlace;
  int32_t FDernierJourOuvre = 0;
  int32_t FPlacesParSemaine = 0;
  int32_t FDernierePlaceSemaine = 0;
  int32_t FDernierMotPlacesSemaine = 0;
  int32_t FNombreMotsPlacesSemaine = 0;
  int32_t FDureeSequenceEnMinutes = 0;
  int32_t FDureePlaceEnMinutes = 0;
  int32_t FPlacesParSemaineComplete = 0;
};
