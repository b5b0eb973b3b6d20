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
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"

class TNetBase;

#define MK_CHAMPS_TypeNetStructureClassePrev(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main) \
  CHAMP(int32_t, Effectif, &TypeInfo_Integer, Ecriture)      \
  CHAMP(uint8_t, GenreDuree, &TypeInfo_Byte, Main)           \
  CHAMP(uint32_t, NombreStructures, &TypeInfo_Cardinal, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStructureClassePrev, 17);
using TypeNetStructureClassePrevQELAvant1600 = TypeNetStructureClassePrev;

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
