#pragma once
// TClassesDElevesLues: the class of many pupils at many dates, as
// TRequetesEleve::ClasseDEleveALaDate answers it (the smallest class number
// among the pupil's class memberships that hold the date, 0 when none), for
// a walk that asks about the same pupils over and over (the marks of a
// base, assessment after assessment). Each pupil's class memberships are
// read from the table once, at the first question about him, instead of a
// search of the table's index for every question.
//
// The answers are those of the table as it was when each pupil was read:
// the owner calls Oublier (or drops the object) as soon as the memberships
// may have changed. Pupil numbers from cNumerosRetenus on are answered from
// the table each time (nothing kept), so that a stray number cannot make
// the object hold more than a few MiB. The table is not owned. Main thread
// only.
#include <cstdint>
#include <vector>

#include "platform/DateHeure.h"

class TXiRelationRessourceEleve;

class TClassesDElevesLues {
 public:
  // Pupil numbers below this one are kept once read.
  static constexpr uint32_t cNumerosRetenus = 1U << 20;

  explicit TClassesDElevesLues(TXiRelationRessourceEleve& ARelations);

  uint32_t ClasseALaDate(uint32_t AEleve, TDateTime ADate);
  // Forgets every pupil read: the next questions read the table again.
  void Oublier();

 private:
  struct TAppartenance {
    TDateTime Debut;
    TDateTime Fin;
    uint32_t Classe;
  };
  // A pupil's memberships in FAppartenances; Nombre cNonLu: not read yet.
  struct TPlage {
    uint32_t Debut;
    uint32_t Nombre;
  };
  static constexpr uint32_t cNonLu = UINT32_MAX;

  // The pupil's class memberships that can hold a date appended to
  // AAppartenances, by ascending class number.
  void LireAppartenances(uint32_t AEleve, std::vector<TAppartenance>& AAppartenances) const;
  static uint32_t ClasseParmi(const TAppartenance* ADebut, const TAppartenance* AFin, TDateTime ADate);

  TXiRelationRessourceEleve& FRelations;
  std::vector<TPlage> FPlages;  // by pupil number
  std::vector<TAppartenance> FAppartenances;
  std::vector<TAppartenance> FHorsPlages;  // scratch for numbers not kept
};
