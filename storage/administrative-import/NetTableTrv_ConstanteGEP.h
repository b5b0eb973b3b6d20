#pragma once
// Stored form of the constants of the administrative import (CONSTANTEGEP,
// in the base's main file): one record, every field copied both ways,
// including the 25 (start, length) pairs of the sequences.
// Layouts: storage/people/format-structure-classes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/administrative-import/TableTrv_ConstanteGEP.h"

class TNetBase;

#pragma pack(push, 1)
// 216 bytes.
struct TypeNetConstanteGEP {
  uint32_t Ident;
  uint32_t NombreSemainesAnnuelles;
  uint32_t DebutSequenceRepas;
  uint32_t DureeSequenceRepas;
  TypeSequencesEtDurees SequenceEtDuree;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetConstanteGEP) == 216 && offsetof(TypeNetConstanteGEP, SequenceEtDuree) == 16);
MK_TYPEINFO_RECORD(TypeNetConstanteGEP, MK_CHAMP(TypeNetConstanteGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetConstanteGEP, NombreSemainesAnnuelles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetConstanteGEP, DebutSequenceRepas, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetConstanteGEP, DureeSequenceRepas, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetConstanteGEP, SequenceEtDuree, &TypeInfo_TypeSequencesEtDurees));

class TNetConstanteGEP
    : public TNetXiTrvType<TypeConstanteGEP, TypeNetConstanteGEP, &TypeInfo_TypeNetConstanteGEP> {
  MK_CLASSE(TNetConstanteGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetConstanteGEP& ANet, TypeConstanteGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeConstanteGEP& AArticle, TypeNetConstanteGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurConstanteGEP {
 public:
  // In the main file, from 20.0.0.0 in the integrated base, 12.0.0.0 in the
  // grades product, in every version of the timetable product; no other
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
