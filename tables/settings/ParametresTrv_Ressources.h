#pragma once
// TParametresRessources: the parameter block of the resources (stored group
// "RESS"): how class parts, partitions and groups are named automatically,
// and the default annual service of a teacher, which the teachers table
// copies into each new teacher.
//
// Every setter is a numbered operation of the block (compare, announce to
// the persistence, store, record unless recording is off; nothing is
// published); ExecuterOperation replays the operations a peer recorded. The
// numbers and keys are shared with the main server
// (format-operations-previsionnel-ressources.md). Owned by the school base
// object; main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/ParametresBase.h"
#include "tables/settings/Type_NommageGroupeTrv.h"
#include "tables/settings/Type_NommagePartieTrv.h"

class TParametresRessources : public TParametresBase {
  MK_CLASSE(TParametresRessources);

 public:
  // Number 0 is not used.
  static constexpr uint32_t cOperationNommageParties = 1;
  static constexpr uint32_t cOperationNommageGroupes = 2;
  static constexpr uint32_t cOperationQuotiteProfesseurParDefaut = 3;

  // A new block holds the defaults.
  TParametresRessources();

  // The default namings and the teacher quota of the distribution country.
  // Nothing is recorded.
  void Initialiser() override;
  // Operations 1 to 3 through their setters; other numbers are ignored. A
  // missing key raises "Nom de paramètres inconnu" and a pattern component
  // outside the enumeration ERangeError, before anything changes.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // ---- Setters (each a numbered operation; see the numbers above)
  // Records only the changed fields, in the record's order, under their keys
  // ("PrefAvecClasse" ... "PrefSuffPartiesDebl").
  void SetNommageParties(const TypeNommagePartie& ANommage);
  // Records only the changed fields: "PatternNom" (the four components as
  // one little-endian word) and "SuffixeNom". A component outside the
  // enumeration raises ERangeError and changes nothing.
  void SetNommageGroupes(const TypeNommageGroupe& ANommage);
  // Any difference, however small, is a change; recorded in days.
  void SetQuotiteProfesseurParDefaut(const TypeDuree& AValeur);

  // ---- Stored fields
  const TypeNommagePartie& GetNommageParties() const { return FNommageParties; }
  const TypeNommageGroupe& GetNommageGroupes() const { return FNommageGroupes; }
  const TypeDuree& GetQuotiteProfesseurParDefaut() const { return FQuotiteProfesseurParDefaut; }

 private:
  TypeNommagePartie FNommageParties;
  TypeNommageGroupe FNommageGroupes;
  TypeDuree FQuotiteProfesseurParDefaut;
};
