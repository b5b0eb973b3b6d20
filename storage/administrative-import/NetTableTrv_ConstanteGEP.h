#pragma once
// Stored form of the constants of the administrative import (CONSTANTEGEP,
// in the base's main file): one record, every field copied both ways,
// including the 25 (start, length) pairs of the sequences.
// Layouts: storage/people/format-structure-classes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/administrative-import/TableTrv_ConstanteGEP.h"

class TNetBase;

// 216 bytes.
#define MK_CHAMPS_TypeNetConstanteGEP(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                   \
  CHAMP(uint32_t, NombreSemainesAnnuelles, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, DebutSequenceRepas, &TypeInfo_Cardinal, Copie)      \
  CHAMP(uint32_t, DureeSequenceRepas, &TypeInfo_Cardinal, Copie)      \
  CHAMP(TypeSequencesEtDurees, SequenceEtDuree, &TypeInfo_TypeSequencesEtDurees, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetConstanteGEP, 216);

class TNetConstanteGEP : public TNetXiTrvCopie<TypeConstanteGEP, TypeNetConstanteGEP, &TypeInfo_TypeNetConstanteGEP> {
  MK_CLASSE(TNetConstanteGEP);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TInstanciateurConstanteGEP {
 public:
  // In the main file, from 20.0.0.0 in the integrated base, 12.0.0.0 in the
  // grades product, in every version of the timetable product; no other
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
