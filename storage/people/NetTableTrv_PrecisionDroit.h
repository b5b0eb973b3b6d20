#pragma once
// Stored form of the precisions of rights (PRECISIONDROIT, in the base's
// main file only): who may reserve a room for a week or delete a course, and
// on which course or room. The record is declared with its two inner records
// aligned (21 bytes) but every base stores it field by field, 15 bytes. The
// holder is looked up directly in the table of its kind (a missing one reads
// as none, without error); the course or room is a required reference.
// Layouts and examples: storage/people/format-precisions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_PrecisionDroit.h"

class TNetBase;

#define MK_CHAMPS_TypeNetPrecisionDroitPour(CHAMP) \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)      \
  CHAMP(uint32_t, IdentPour, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetPrecisionDroitPour, 8);
#define MK_CHAMPS_TypeNetPrecisionDroitSur(CHAMP) \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)     \
  CHAMP(uint32_t, IdentSur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetPrecisionDroitSur, 8);
static_assert(sizeof(TypeNetPrecisionDroitPour) == 8 && offsetof(TypeNetPrecisionDroitPour, IdentPour) == 4);
static_assert(sizeof(TypeNetPrecisionDroitSur) == 8 && offsetof(TypeNetPrecisionDroitSur, IdentSur) == 4);

#define MK_CHAMPS_TypeNetPrecisionDroit(CHAMP)                                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)                                          \
  CHAMP(TypeNetPrecisionDroitPour, NetPour, &TypeInfo_TypeNetPrecisionDroitPour, Main) \
  CHAMP(TypeNetPrecisionDroitSur, NetSur, &TypeInfo_TypeNetPrecisionDroitSur, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPrecisionDroit, 21);

// A holder kind out of range gives the error "Valeur hors bornes
// TypeGenrePrecisionDroitPour (%d)" and no holder; an unknown right or object
// kind is reported and read as the first one (no object then).
class TNetPrecisionDroit
    : public TNetXiTrvType<TypePrecisionDroit, TypeNetPrecisionDroit, &TypeInfo_TypeNetPrecisionDroit> {
  MK_CLASSE(TNetPrecisionDroit);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPrecisionDroit& ANet, TypePrecisionDroit& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePrecisionDroit& AArticle, TypeNetPrecisionDroit& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurPrecisionDroit {
 public:
  // Registered in the base's main file, stored from 20.0.0.0 in every
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
