#pragma once
// TParametresCalculateur: the settings of the automatic timetable calculator
// (stored group "CALC"): the weights of the placement criteria, the
// multi-run ranges, the relaxations of constraints, the optimisation
// priorities, the limits of the pedagogical weights and the diagnostics that
// are not applied. The calculator itself is not part of this program: the
// block keeps and exchanges these settings only.
//
// Every setter is a numbered operation of the block (compare, announce to the
// persistence, store, record unless recording is off); ExecuterOperation
// replays the operations a peer recorded. The numbers and keys are shared
// with the main server (format-operations-absence-calculateur.md). The grid
// block given to the constructor outlives the block; both are owned by the
// school base object. Main thread only.
#include <array>
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "foundation/ParametresBase.h"
#include "platform/Boolean.h"
#include "tables/types/Type_Diagnostic.h"
#include "tables/common/Type_JoursSemaine.h"
#include "tables/settings/Type_ParametresCalculateur.h"

class TParametresGrille;

// The range of one criterion of the multi-run calculation.
struct TypeOptionMultiCalcul {
  int32_t Debut = 0;
  int32_t Fin = 0;
  int32_t Pas = 0;
};
// Criteria 1 to 9 at indexes 0 to 8.
using TypeOptionsMultiCalcul = std::array<TypeOptionMultiCalcul, 9>;

// The limits of the pedagogical weights, set in one operation.
struct TypeInfosPoids {
  uint32_t LimiteMax = 0;
  uint32_t LimiteMatin = 0;
  uint32_t LimiteJournee = 0;
  uint32_t LimiteApMidi = 0;
};

// How far the calculator may break one kind of constraint.
struct TypeAssouplissement {
  Boolean Actif;
  uint8_t NbViolations = 0;
  int8_t Seuil1 = 0;
  int8_t Seuil2 = 0;
};
// Indexed by TypeGenreAssouplissement.
using TypeAssouplissements = std::array<TypeAssouplissement, 11>;

// The three priorities of one kind of optimisation.
struct TypePrioritesOptimisation {
  uint8_t P1 = 0;
  uint8_t P2 = 1;
  uint8_t P3 = 2;
};
// Indexed by TypeTypeOptim.
using TypePrioritesOptimisations = std::array<TypePrioritesOptimisation, 2>;

// The 64-bit image under which the diagnostics not applied travel: only the
// five soft ones have a bit (0 DiagIndisponibiliteSoupleClasse, 1 ...Prof,
// 2 ...Salle, 3 ...Cours, 4 DiagRecreation); the valid-bit mask is 31.
class TMethodesDiagnosticsANePasAppliquer : public TClasseNonInstanciable {
  MK_CLASSE(TMethodesDiagnosticsANePasAppliquer);

 public:
  static constexpr int64_t cMasque = 31;

  // Members without a bit are dropped.
  static int64_t EnsembleEnInt64(const TypeDiagnostics& AEnsemble);
  // Bits outside the mask are ignored.
  static TypeDiagnostics Int64EnEnsemble(int64_t AImage);
  static bool EstImageValide(int64_t AImage);
  static void Masquer(int64_t& AImage);
};

class TParametresCalculateur : public TParametresBase {
  MK_CLASSE(TParametresCalculateur);

 public:
  static constexpr uint32_t cOperationOptionCalcul = 0;
  static constexpr uint32_t cOperationOptionMultiCalcul = 1;
  static constexpr uint32_t cOperationRegrouperAutourDemiPension = 2;
  static constexpr uint32_t cOperationOptionsCalculQuinzaines = 3;
  static constexpr uint32_t cOperationInfosPoids = 5;
  static constexpr uint32_t cOperationJourneesAIgnorer = 6;
  static constexpr uint32_t cOperationRepartitionServicesDP = 7;
  static constexpr uint32_t cOperationRegroupementRencontres = 8;
  static constexpr uint32_t cOperationMaxContraintesParRessource = 9;
  static constexpr uint32_t cOperationIndispANePasAppliquer = 10;
  static constexpr uint32_t cOperationAssouplissement = 11;
  static constexpr uint32_t cOperationViolationsActives = 12;
  static constexpr uint32_t cOperationEtalerCoursSurSemaine_Optim = 13;
  static constexpr uint32_t cOperationAutoriserDepassementSeuils = 14;
  static constexpr uint32_t cOperationPrioritesOptimisation = 15;

  // AGrille is kept, not owned. The multi-run ranges, the diagnostics and
  // AutoriserDepassementSeuils start cleared; the rest holds the defaults.
  explicit TParametresCalculateur(TParametresGrille* AGrille);

  // The country's defaults, without recording; the multi-run ranges, the
  // diagnostics not applied and AutoriserDepassementSeuils are kept.
  void Initialiser() override;
  // Operations 0 to 15 (no 4); other numbers are ignored. The keys that name
  // the entry changed ("GR", "CR", "GO") and single values are required
  // ("Nom de paramètres inconnu"); the other keys of 1, 5, 11 and 15 are
  // applied when present. An entry outside its array raises ERangeError.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // Records "GR" and "VL".
  void SetOptionCalcul(TypeGenreOption AGenre, int32_t AValeur);
  // One SetOptionCalcul per weight.
  void SetOptionsCalcul(const TypeOptions& AOptions);
  // ACritere 1 to 9 (ERangeError otherwise); records "CR", then the changed
  // ones of "DB", "FN", "PS"; nothing when none changed.
  void SetOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin, int32_t APas);
  void SetRegrouperAutourDemiPension(Boolean AValeur);
  void SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur);
  // Records the changed ones of "MAX", "MAT", "JR", "AM".
  void SetInfosPoids(const TypeInfosPoids& AInfosPoids);
  void SetJourneesAIgnorer(const TypeJoursSemaine& AValeur);
  void SetRepartitionServicesDP(Boolean AValeur);
  void SetRegroupementRencontres(const TypeRegroupementRencontre& AValeur);
  void SetMaxContraintesParRessource(uint32_t AValeur);
  void SetIndispANePasAppliquer(const TypeDiagnostics& AValeur);
  // Records "GR", then the changed ones of "AC", "NB", "S1", "S2".
  void SetAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AAssouplissement);
  void SetViolationsActives(Boolean AValeur);
  void SetEtalerCoursSurSemaine_Optim(Boolean AValeur);
  void SetAutoriserDepassementSeuils(Boolean AValeur);
  // Records "GO", then the changed ones of "P1", "P2", "P3".
  void SetPrioritesOptimisation(TypeTypeOptim AGenre, const TypePrioritesOptimisation& APriorites);
  // The Regroupement and JourneeLibre weights of the course-spreading choice
  // (when APourProfs is the country's checked state) or the country's usual
  // ones; APourClasses has no effect.
  void SetEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses);

  int32_t GetOptionCalcul(TypeGenreOption AGenre) const;
  const TypeOptions& GetOptionsCalcul() const { return FOptionsCalcul; }
  // ACritere 1 to 9 (ERangeError otherwise).
  const TypeOptionMultiCalcul& GetOptionMultiCalcul(int32_t ACritere) const;
  bool GetRegrouperAutourDemiPension() const { return FRegrouperAutourDemiPension; }
  const TypeOptionsCalculQuinzaines& GetOptionsCalculQuinzaines() const { return FOptionsCalculQuinzaines; }
  const TypeInfosPoids& GetInfosPoids() const { return FInfosPoids; }
  uint32_t GetLimiteMax() const { return FInfosPoids.LimiteMax; }
  uint32_t GetLimiteMatin() const { return FInfosPoids.LimiteMatin; }
  uint32_t GetLimiteJournee() const { return FInfosPoids.LimiteJournee; }
  uint32_t GetLimiteApMidi() const { return FInfosPoids.LimiteApMidi; }
  const TypeJoursSemaine& GetJourneesAIgnorer() const { return FJourneesAIgnorer; }
  bool GetRepartitionServicesDP() const { return FRepartitionServicesDP; }
  const TypeRegroupementRencontre& GetRegroupementRencontres() const { return FRegroupementRencontres; }
  uint32_t GetMaxContraintesParRessource() const { return FMaxContraintesParRessource; }
  const TypeDiagnostics& GetIndispANePasAppliquer() const { return FIndispANePasAppliquer; }
  const TypeAssouplissement& GetAssouplissement(TypeGenreAssouplissement AGenre) const;
  bool GetViolationsActives() const { return FViolationsActives; }
  bool GetEtalerCoursSurSemaine_Optim() const { return FEtalerCoursSurSemaine_Optim; }
  bool GetAutoriserDepassementSeuils() const { return FAutoriserDepassementSeuils; }
  const TypePrioritesOptimisation& GetPrioritesOptimisation(TypeTypeOptim AGenre) const;
  TParametresGrille* GetGrille() const { return FGrille; }

 private:
  TParametresGrille* FGrille;
  TypeOptions FOptionsCalcul{};
  TypeOptionsMultiCalcul FOptionsMultiCalcul{};
  Boolean FRegrouperAutourDemiPension;
  TypeOptionsCalculQuinzaines FOptionsCalculQuinzaines;
  TypeInfosPoids FInfosPoids;
  TypeJoursSemaine FJourneesAIgnorer;
  Boolean FRepartitionServicesDP;
  TypeRegroupementRencontre FRegroupementRencontres;
  uint32_t FMaxContraintesParRessource = 0;
  TypeDiagnostics FIndispANePasAppliquer;
  TypeAssouplissements FAssouplissements{};
  Boolean FViolationsActives;
  Boolean FEtalerCoursSurSemaine_Optim;
  Boolean FAutoriserDepassementSeuils;
  TypePrioritesOptimisations FPrioritesOptimisation{};
};
