#pragma once
// Stored form of the forecast class structures (STRUCTURECLASSEPREV, in the
// base's main file): 17 packed bytes, the same layout in every product; the
// timetable product below 16 stored "no discipline" as the discipline with
// an empty name.
// Layouts and examples: storage/marks/format-services.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetStructureClassePrev {
  uint32_t Ident;
  uint32_t IdentDiscipline;
  int32_t Effectif;
  uint8_t GenreDuree;
  uint32_t NombreStructures;
};
#pragma pack(pop)
using TypeNetStructureClassePrevQELAvant1600 = TypeNetStructureClassePrev;
static_assert(sizeof(TypeNetStructureClassePrev) == 17 && offsetof(TypeNetStructureClassePrev, GenreDuree) == 12 &&
              offsetof(TypeNetStructureClassePrev, NombreStructures) == 13);
MK_TYPEINFO_RECORD(TypeNetStructureClassePrev, MK_CHAMP(TypeNetStructureClassePrev, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructureClassePrev, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStructureClassePrev, Effectif, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetStructureClassePrev, GenreDuree, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetStructureClassePrev, NombreStructures, &TypeInfo_Cardinal));

// The discipline is optional. An unknown duration kind is reported and read
// as gdpClasse.
class TNetStructureClassePrev : public TNetXiTrvType<TypeStructureClassePrev, TypeNetStructureClassePrev,
                                                     &TypeInfo_TypeNetStructureClassePrev> {
  MK_CLASSE(TNetStructureClassePrev);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetStructureClassePrev& ANet, TypeStructureClassePrev& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeStructureClassePrev& AArticle, TypeNetStructureClassePrev& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The discipline with an empty name reads as none.
class TNetStructureClassePrevQELAvant1600
    : public TNetXiTrvTypeAncien<TypeStructureClassePrev, TypeNetStructureClassePrevQELAvant1600,
                                 &TypeInfo_TypeNetStructureClassePrev> {
  MK_CLASSE(TNetStructureClassePrevQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStructureClassePrevQELAvant1600& ANet, TypeStructureClassePrev& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurStructureClassePrev {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the timetable
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
