#pragma once
// Stored form of the timetable constraint sets of the teachers
// (CONTRAINTESPROFESSEUR, in the base's main file): one record, every field
// copied both ways. Layouts: storage/people/format-structure-classes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"

class TNetBase;

// 50 bytes.
#define MK_CHAMPS_TypeNetContraintesProfesseur(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(Boolean, TravailEnDemiJournee, &TypeInfo_Boolean, Copie)              \
  CHAMP(uint32_t, MaxHeuresParJour, &TypeInfo_Cardinal, Copie)                \
  CHAMP(uint32_t, MaxHeuresMatin, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(uint32_t, MaxHeuresApresMidi, &TypeInfo_Cardinal, Copie)              \
  CHAMP(uint32_t, MaxMatinsTravailles, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, MaxApresMidisTravailles, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint32_t, JoursLibresGarantis, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, DemiJoursLibresGarantis, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint32_t, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal, Copie)  \
  CHAMP(uint32_t, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal, Copie)  \
  CHAMP(uint32_t, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal, Copie) \
  CHAMP(TypeJoursSemaine, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetContraintesProfesseur, 50);

class TNetContraintesProfesseur : public TNetXiTrvCopie<TypeContraintesProfesseur, TypeNetContraintesProfesseur,
                                                        &TypeInfo_TypeNetContraintesProfesseur> {
  MK_CLASSE(TNetContraintesProfesseur);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TInstanciateurContraintesProfesseur {
 public:
  // In the main file, from 20.0.0.0 in the integrated base, 16.0.0.0 in the
  // timetable product, 12.0.0.0 in the grades product; no other product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
