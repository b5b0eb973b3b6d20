#pragma once
// Stored form of the option sets (OPTION, file ".OPT"), each naming up to
// three options. The current record is written field by field; bases below
// 20 of every product kept the options in short strings, and the grades
// product below 11 in single-byte ones, read only. Layouts and examples:
// storage/structure/format-matieres.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/forecast/TableTrv_Option.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetOption(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Option1, &TypeInfo_String, Copie)   \
  CHAMP(Chaine, Option2, &TypeInfo_String, Copie)   \
  CHAMP(Chaine, Option3, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetOption, 16);

#pragma pack(push, 1)
// Every product below 20, 82 bytes.
#define MK_CHAMPS_TypeNetOptionTrvAvant2000(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(TypeChaineCourte12, Option1, &TypeInfo_TypeChaineCourte12, Main) \
  CHAMP(TypeChaineCourte12, Option2, &TypeInfo_TypeChaineCourte12, Main) \
  CHAMP(TypeChaineCourte12, Option3, &TypeInfo_TypeChaineCourte12, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetOptionTrvAvant2000, 82);
// Grades product below 11 (aligned record read raw), 44 bytes.
struct TypeNetOptionVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte12Ansi Option1;
  TypeChaineCourte12Ansi Option2;
  TypeChaineCourte12Ansi Option3;
  uint8_t Alignement;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetOptionVLMAvant11_0_0) == 44 && offsetof(TypeNetOptionVLMAvant11_0_0, Option1) == 4 &&
              offsetof(TypeNetOptionVLMAvant11_0_0, Option2) == 17 &&
              offsetof(TypeNetOptionVLMAvant11_0_0, Option3) == 30);
// The alignment byte is not described: it is only in the raw form.
MK_TYPEINFO_RECORD(TypeNetOptionVLMAvant11_0_0, MK_CHAMP(TypeNetOptionVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOptionVLMAvant11_0_0, Option1, &TypeInfo_TypeChaineCourte12Ansi),
                   MK_CHAMP(TypeNetOptionVLMAvant11_0_0, Option2, &TypeInfo_TypeChaineCourte12Ansi),
                   MK_CHAMP(TypeNetOptionVLMAvant11_0_0, Option3, &TypeInfo_TypeChaineCourte12Ansi));

// A deletion command converts nothing, either way.
class TNetOption : public TNetXiTrvType<TypeOption, TypeNetOption, &TypeInfo_TypeNetOption> {
  MK_CLASSE(TNetOption);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetOption& ANet, TypeOption& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeOption& AArticle, TypeNetOption& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetOptionTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeOption, TypeNetOptionTrvAvant2000, &TypeInfo_TypeNetOptionTrvAvant2000> {
  MK_CLASSE(TNetOptionTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetOptionTrvAvant2000& ANet, TypeOption& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetOptionVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeOption, TypeNetOptionVLMAvant11_0_0, &TypeInfo_TypeNetOptionVLMAvant11_0_0> {
  MK_CLASSE(TNetOptionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetOptionVLMAvant11_0_0& ANet, TypeOption& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurOption {
 public:
  // OPTION, stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product and in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
