#pragma once
// Stored form of the forecast subject structures by level (STRUCTUREPRV, in
// the base's main file): 46 packed bytes, the same layout in every product;
// the timetable product below 16 stored "no discipline" as the discipline
// with an empty name. The "sub-subject" of a structure is a row of the
// subjects table.
// Layouts and examples: storage/marks/format-services.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetStructurePRV {
  uint32_t Ident;
  uint32_t IdentNiveau;
  uint32_t IdentMatiere;
  uint32_t IdentSousMatiere;
  uint32_t IdentDiscipline;
  uint32_t IdentPonderation;
  TypeDuree DureeMEF;
  uint32_t EffectifReel;
  uint32_t NombreClasses;
  uint32_t NombreGroupes;
  uint8_t GenreDuree;
  uint8_t Modalite;
};
#pragma pack(pop)
using TypeNetStructurePRVQELAvant1600 = TypeNetStructurePRV;
static_assert(sizeof(TypeNetStructurePRV) == 46 && offsetof(TypeNetStructurePRV, DureeMEF) == 24 &&
              offsetof(TypeNetStructurePRV, EffectifReel) == 32 && offsetof(TypeNetStructurePRV, GenreDuree) == 44);
MK_TYPEINFO_RECORD(TypeNetStructurePRV, MK_CHAMP(TypeNetStructurePRV, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructurePRV, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructurePRV, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructurePRV, IdentSousMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructurePRV, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructurePRV, IdentPonderation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructurePRV, DureeMEF, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetStructurePRV, EffectifReel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructurePRV, NombreClasses, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructurePRV, NombreGroupes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructurePRV, GenreDuree, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetStructurePRV, Modalite, &TypeInfo_Byte));

// References: level and discipline optional; subject, "sub-subject" (among
// the subjects) and weighting required. Unknown enumeration bytes are
// reported and read as the first value.
class TNetStructurePRV : public TNetXiTrvType<TypeStructurePRV, TypeNetStructurePRV, &TypeInfo_TypeNetStructurePRV> {
  MK_CLASSE(TNetStructurePRV);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetStructurePRV& ANet, TypeStructurePRV& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeStructurePRV& AArticle, TypeNetStructurePRV& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The discipline with an empty name reads as none.
class TNetStructurePRVQELAvant1600
    : public TNetXiTrvTypeAncien<TypeStructurePRV, TypeNetStructurePRVQELAvant1600, &TypeInfo_TypeNetStructurePRV> {
  MK_CLASSE(TNetStructurePRVQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStructurePRVQELAvant1600& ANet, TypeStructurePRV& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurStructurePRV {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the timetable product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
