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
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

class TNetBase;

#define MK_CHAMPS_TypeNetStructurePRV(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)         \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentSousMatiere, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentPonderation, &TypeInfo_Cardinal, Main)  \
  CHAMP(TypeDuree, DureeMEF, &TypeInfo_TypeDuree, Main)        \
  CHAMP(uint32_t, EffectifReel, &TypeInfo_Cardinal, Ecriture)  \
  CHAMP(uint32_t, NombreClasses, &TypeInfo_Cardinal, Ecriture) \
  CHAMP(uint32_t, NombreGroupes, &TypeInfo_Cardinal, Ecriture) \
  CHAMP(uint8_t, GenreDuree, &TypeInfo_Byte, Main)             \
  CHAMP(uint8_t, Modalite, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStructurePRV, 46);
using TypeNetStructurePRVQELAvant1600 = TypeNetStructurePRV;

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
