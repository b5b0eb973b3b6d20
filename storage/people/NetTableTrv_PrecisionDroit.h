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
#include "tables/people/TableTrv_PrecisionDroit.h"

class TNetBase;

struct TypeNetPrecisionDroitPour {
  uint8_t Genre;
  uint32_t IdentPour;
};
struct TypeNetPrecisionDroitSur {
  uint8_t Genre;
  uint32_t IdentSur;
};
static_assert(sizeof(TypeNetPrecisionDroitPour) == 8 && offsetof(TypeNetPrecisionDroitPour, IdentPour) == 4);
static_assert(sizeof(TypeNetPrecisionDroitSur) == 8 && offsetof(TypeNetPrecisionDroitSur, IdentSur) == 4);
MK_TYPEINFO_RECORD(TypeNetPrecisionDroitPour, MK_CHAMP(TypeNetPrecisionDroitPour, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPrecisionDroitPour, IdentPour, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetPrecisionDroitSur, MK_CHAMP(TypeNetPrecisionDroitSur, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPrecisionDroitSur, IdentSur, &TypeInfo_Cardinal));

#pragma pack(push, 1)
struct TypeNetPrecisionDroit {
  uint32_t Ident;
  uint8_t Genre;
  TypeNetPrecisionDroitPour NetPour;
  TypeNetPrecisionDroitSur NetSur;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPrecisionDroit) == 21 && offsetof(TypeNetPrecisionDroit, NetPour) == 5 &&
              offsetof(TypeNetPrecisionDroit, NetSur) == 13);
MK_TYPEINFO_RECORD(TypeNetPrecisionDroit, MK_CHAMP(TypeNetPrecisionDroit, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPrecisionDroit, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPrecisionDroit, NetPour, &TypeInfo_TypeNetPrecisionDroitPour),
                   MK_CHAMP(TypeNetPrecisionDroit, NetSur, &TypeInfo_TypeNetPrecisionDroitSur));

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
