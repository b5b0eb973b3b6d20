#pragma once
// Stored form of the discipline expected at each class or group place of a
// forecast structure (RELATIONDISCIPLINESTRUCTUREPRV, in the main file of the
// base). The structure is a required reference, the discipline an optional
// one; an unknown kind of place is reported and read as a class. Timetable
// bases below 16 also stored the forecast class (not read), and named "no
// discipline" by the unnamed discipline: that one reads as the default of a
// new row. Layouts: storage/lesson-book/format-relations-elements-cdt.md. Main thread
// only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationDisciplineStructurePRV {
  uint32_t Ident;
  uint32_t IdentStructure;
  uint32_t IndiceStructure;
  uint32_t IdentDiscipline;
  uint8_t GenreStructure;
};
struct TypeNetRelationDisciplineStructurePRVQELAvant1600 {
  uint32_t Ident;
  uint32_t IdentStructure;
  uint32_t IndiceStructure;
  uint32_t IdentDiscipline;
  uint32_t IdentClassePrev;
  uint8_t GenreStructure;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationDisciplineStructurePRV) == 17 &&
              offsetof(TypeNetRelationDisciplineStructurePRV, IdentStructure) == 4 &&
              offsetof(TypeNetRelationDisciplineStructurePRV, IndiceStructure) == 8 &&
              offsetof(TypeNetRelationDisciplineStructurePRV, IdentDiscipline) == 12 &&
              offsetof(TypeNetRelationDisciplineStructurePRV, GenreStructure) == 16);
static_assert(sizeof(TypeNetRelationDisciplineStructurePRVQELAvant1600) == 21 &&
              offsetof(TypeNetRelationDisciplineStructurePRVQELAvant1600, IdentClassePrev) == 16 &&
              offsetof(TypeNetRelationDisciplineStructurePRVQELAvant1600, GenreStructure) == 20);
MK_TYPEINFO_RECORD(TypeNetRelationDisciplineStructurePRV,
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRV, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRV, IdentStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRV, IndiceStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRV, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRV, GenreStructure, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetRelationDisciplineStructurePRVQELAvant1600,
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRVQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRVQELAvant1600, IdentStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRVQELAvant1600, IndiceStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRVQELAvant1600, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRVQELAvant1600, IdentClassePrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDisciplineStructurePRVQELAvant1600, GenreStructure, &TypeInfo_Byte));

class TNetRelationDisciplineStructurePRV
    : public TNetXiTrvType<TypeRelationDisciplineStructurePRV, TypeNetRelationDisciplineStructurePRV,
                           &TypeInfo_TypeNetRelationDisciplineStructurePRV> {
  MK_CLASSE(TNetRelationDisciplineStructurePRV);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationDisciplineStructurePRV& ANet,
                          TypeRelationDisciplineStructurePRV& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationDisciplineStructurePRV& AArticle,
                        TypeNetRelationDisciplineStructurePRV& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetRelationDisciplineStructurePRVQELAvant1600
    : public TNetXiTrvTypeAncien<TypeRelationDisciplineStructurePRV, TypeNetRelationDisciplineStructurePRVQELAvant1600,
                                 &TypeInfo_TypeNetRelationDisciplineStructurePRVQELAvant1600> {
  MK_CLASSE(TNetRelationDisciplineStructurePRVQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationDisciplineStructurePRVQELAvant1600& ANet,
                          TypeRelationDisciplineStructurePRV& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationDisciplineStructurePRV {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others (timetable bases below
  // 16: their old form).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
