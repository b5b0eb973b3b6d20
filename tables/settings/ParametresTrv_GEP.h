#pragma once
// TParametresGEP: the settings of the import from the administrative
// management databases (stored group "PGEP"). Setters are numbered
// operations replayed by a peer (format-operations-examens-statistiques.md).
// Owned by the school base object; main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "platform/Boolean.h"
#include "tables/settings/Type_ImportExportGEP.h"

class TParametresGEP : public TParametresBase {
  MK_CLASSE(TParametresGEP);

 public:
  static constexpr uint32_t cOperationConformiteMEFSDepuisGEP = 0;
  static constexpr uint32_t cOperationNumeroServiceGEPAGenerer = 1;
  static constexpr uint32_t cOperationBaseCreeeAPartirDePROECO = 2;
  static constexpr uint32_t cOperationVersionImportGEP = 3;

  TParametresGEP();

  // False, 0, False and PROSEC, without recording.
  void Initialiser() override;
  // Operations 0 to 3, their value required ("Nom de paramètres inconnu");
  // a version outside the enumeration raises ERangeError; other numbers are
  // ignored.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetConformiteMEFSDepuisGEP(Boolean AValeur);
  void SetNumeroServiceGEPAGenerer(uint32_t AValeur);
  void SetBaseCreeeAPartirDePROECO(Boolean AValeur);
  void SetVersionImportGEP(TypeVersionImportGEP AValeur);

  bool GetConformiteMEFSDepuisGEP() const { return FConformiteMEFSDepuisGEP; }
  uint32_t GetNumeroServiceGEPAGenerer() const { return FNumeroServiceGEPAGenerer; }
  bool GetBaseCreeeAPartirDePROECO() const { return FBaseCreeeAPartirDePROECO; }
  TypeVersionImportGEP GetVersionImportGEP() const { return FVersionImportGEP; }

 private:
  Boolean FConformiteMEFSDepuisGEP;
  uint32_t FNumeroServiceGEPAGenerer = 0;
  Boolean FBaseCreeeAPartirDePROECO;
  TypeVersionImportGEP FVersionImportGEP = PROSEC;
};
