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
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationDisciplineStructurePRV(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, IdentStructure, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IndiceStructure, &TypeInfo_Cardinal, Copie)  \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint8_t, GenreStructure, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDisciplineStructurePRV, 17);
#define MK_CHAMPS_TypeNetRelationDisciplineStructurePRVQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentStructure, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IndiceStructure, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentClassePrev, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint8_t, GenreStructure, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDisciplineStructurePRVQELAvant1600, 21);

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
