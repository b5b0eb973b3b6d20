#pragma once
// TParametresPrevisionnel: the parameter block of the next-year forecast
// (stored group "PRV"): the forecast screen's preferences, whether services
// without a discipline may be assigned, whether unavailabilities count in
// the distribution, the global hour allocations (DGH and overtime) and the
// default class and group sizes; the subjects table takes its default group
// size from it.
//
// Every setter is a numbered operation of the block (compare, announce to
// the persistence, store, record unless recording is off; nothing is
// published); ExecuterOperation replays the operations a peer recorded. The
// numbers and keys are shared with the main server
// (format-operations-previsionnel-ressources.md). Owned by the school base
// object; main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "tables/settings/Type_PreferencesPrev.h"

class TParametresPrevisionnel : public TParametresBase {
  MK_CLASSE(TParametresPrevisionnel);

 public:
  static constexpr uint32_t cOperationPreferences = 0;
  static constexpr uint32_t cOperationAffecterServicesSansDiscipline = 1;
  static constexpr uint32_t cOperationTenirCompteIndisposRepartition = 2;
  static constexpr uint32_t cOperationTotalDGH = 3;
  static constexpr uint32_t cOperationTotalHS = 4;
  static constexpr uint32_t cOperationNombreElevesParClasseParDefaut = 5;
  static constexpr uint32_t cOperationNombreElevesParGroupeParDefaut = 6;

  // A new block holds the defaults.
  TParametresPrevisionnel();

  // Preferences emptied, services without discipline not assigned,
  // unavailabilities counted, no hours, 30 pupils per class and 15 per
  // group. Nothing is recorded.
  void Initialiser() override;
  // Operations 0 to 6 through their setters; other numbers are ignored. A
  // missing key raises "Nom de paramètres inconnu" before anything changes.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // ---- Setters (each a numbered operation; see the numbers above)
  // Records only the changed fields: "CALCLASSE", "COLSMASQ" (the set's
  // image), "DATERECUP".
  void SetPreferences(const TypePreferencesPrev& APreferences);
  void SetAffecterServicesSansDiscipline(Boolean AValeur);
  void SetTenirCompteIndisposRepartition(Boolean AValeur);
  // Any difference, however small, is a change.
  void SetTotalDGH(double AValeur);
  void SetTotalHS(double AValeur);
  void SetNombreElevesParClasseParDefaut(uint32_t AValeur);
  void SetNombreElevesParGroupeParDefaut(uint32_t AValeur);

  // ---- Stored fields
  const TypePreferencesPrev& GetPreferences() const { return FPreferences; }
  bool GetAffecterServicesSansDiscipline() const { return FAffecterServicesSansDiscipline; }
  bool GetTenirCompteIndisposRepartition() const { return FTenirCompteIndisposRepartition; }
  double GetTotalDGH() const { return FTotalDGH; }
  double GetTotalHS() const { return FTotalHS; }
  uint32_t GetNombreElevesParClasseParDefaut() const { return FNombreElevesParClasseParDefaut; }
  uint32_t GetNombreElevesParGroupeParDefaut() const { return FNombreElevesParGroupeParDefaut; }

 private:
  TypePreferencesPrev FPreferences;
  Boolean FAffecterServicesSansDiscipline;
  Boolean FTenirCompteIndisposRepartition;
  double FTotalDGH = 0;
  double FTotalHS = 0;
  uint32_t FNombreElevesParClasseParDefaut = 0;
  uint32_t FNombreElevesParGroupeParDefaut = 0;
};
