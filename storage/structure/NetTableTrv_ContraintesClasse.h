#pragma once
// Stored form of the timetable constraint sets of the classes
// (CONTRAINTESCLASSE, in the base's main file): one record, every field
// copied both ways. Layouts: storage/people/format-structure-classes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"

class TNetBase;

// 42 bytes.
#define MK_CHAMPS_TypeNetContraintesClasse(CHAMP)                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(Boolean, TravailEnDemiJournee, &TypeInfo_Boolean, Copie)              \
  CHAMP(uint32_t, MaxHeuresParJour, &TypeInfo_Cardinal, Copie)                \
  CHAMP(uint32_t, MaxHeuresMatin, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(uint32_t, MaxHeuresApresMidi, &TypeInfo_Cardinal, Copie)              \
  CHAMP(uint32_t, MaxMatinsTravailles, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, MaxApresMidisTravailles, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint32_t, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal, Copie)  \
  CHAMP(uint32_t, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal, Copie)  \
  CHAMP(uint32_t, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal, Copie) \
  CHAMP(TypeJoursSemaine, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetContraintesClasse, 42);

class TNetContraintesClasse
    : public TNetXiTrvCopie<TypeContraintesClasse, TypeNetContraintesClasse, &TypeInfo_TypeNetContraintesClasse> {
  MK_CLASSE(TNetContraintesClasse);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TInstanciateurContraintesClasse {
 public:
  // In the main file, from 20.0.0.0 in the integrated base, 16.0.0.0 in the
  // timetable product, 12.0.0.0 in the grades product; no other product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
