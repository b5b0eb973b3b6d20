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

// Every product below 20, 82 bytes.
#define MK_CHAMPS_TypeNetOptionTrvAvant2000(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(TypeChaineCourte12, Option1, &TypeInfo_TypeChaineCourte12, Copie) \
  CHAMP(TypeChaineCourte12, Option2, &TypeInfo_TypeChaineCourte12, Copie) \
  CHAMP(TypeChaineCourte12, Option3, &TypeInfo_TypeChaineCourte12, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetOptionTrvAvant2000, 82);
// Grades product below 11 (aligned record read raw), 44 bytes; the
// alignment byte is only in the raw form.
#define MK_CHAMPS_TypeNetOptionVLMAvant11_0_0(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                               \
  CHAMP(TypeChaineCourte12Ansi, Option1, &TypeInfo_TypeChaineCourte12Ansi, Copie) \
  CHAMP(TypeChaineCourte12Ansi, Option2, &TypeInfo_TypeChaineCourte12Ansi, Copie) \
  CHAMP(TypeChaineCourte12Ansi, Option3, &TypeInfo_TypeChaineCourte12Ansi, Copie) \
  CHAMP(uint8_t, Alignement, nullptr, NonDecrit)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetOptionVLMAvant11_0_0, 44);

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
    : public TNetXiTrvCopieAncien<TypeOption, TypeNetOptionTrvAvant2000, &TypeInfo_TypeNetOptionTrvAvant2000> {
  MK_CLASSE(TNetOptionTrvAvant2000);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TNetOptionVLMAvant11_0_0
    : public TNetXiTrvCopieAncien<TypeOption, TypeNetOptionVLMAvant11_0_0, &TypeInfo_TypeNetOptionVLMAvant11_0_0> {
  MK_CLASSE(TNetOptionVLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurOption {
 public:
  // OPTION, stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product and in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
