#pragma once
// Stored form of the pupils' marks in assessments (NOTEDELEVE, file ".NOE"):
// the mark value as it is (special codes included), the pupil and the
// assessment by ident, both required. The grades product below 11 kept an
// aligned record, read raw.
// Layouts and examples: storage/marks/format-notes-examens-mentions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_NoteDEleve.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 14 bytes.
struct TypeNetNoteDEleve {
  uint32_t Ident;
  uint16_t Note;
  uint32_t IdentEleve;
  uint32_t IdentDevoir;
};
// The grades product below 11, an aligned record of 16 bytes.
struct TypeNetNoteDEleveVLMAvant11_0_0 {
  uint32_t Ident;
  uint16_t Note;
  uint8_t Bourrage[2];
  uint32_t IdentEleve;
  uint32_t IdentDevoir;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetNoteDEleve) == 14 && offsetof(TypeNetNoteDEleve, IdentEleve) == 6 &&
              offsetof(TypeNetNoteDEleve, IdentDevoir) == 10);
static_assert(sizeof(TypeNetNoteDEleveVLMAvant11_0_0) == 16 &&
              offsetof(TypeNetNoteDEleveVLMAvant11_0_0, IdentEleve) == 8 &&
              offsetof(TypeNetNoteDEleveVLMAvant11_0_0, IdentDevoir) == 12);
MK_TYPEINFO_RECORD(TypeNetNoteDEleve, MK_CHAMP(TypeNetNoteDEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNoteDEleve, Note, &TypeInfo_Word),
                   MK_CHAMP(TypeNetNoteDEleve, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNoteDEleve, IdentDevoir, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetNoteDEleveVLMAvant11_0_0,
                   MK_CHAMP(TypeNetNoteDEleveVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNoteDEleveVLMAvant11_0_0, Note, &TypeInfo_Word),
                   MK_CHAMP(TypeNetNoteDEleveVLMAvant11_0_0, Bourrage,
                            &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetNoteDEleveVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNoteDEleveVLMAvant11_0_0, IdentDevoir, &TypeInfo_Cardinal));

class TNetNoteDEleve : public TNetXiTrvType<TypeNoteDEleve, TypeNetNoteDEleve, &TypeInfo_TypeNetNoteDEleve> {
  MK_CLASSE(TNetNoteDEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetNoteDEleve& ANet, TypeNoteDEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeNoteDEleve& AArticle, TypeNetNoteDEleve& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetNoteDEleveVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeNoteDEleve, TypeNetNoteDEleveVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetNoteDEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetNoteDEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNoteDEleveVLMAvant11_0_0& ANet, TypeNoteDEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurNoteDEleve {
 public:
  // NOTEDELEVE, file ".NOE", stored from 20.0.0.0 in the integrated base and
  // the timetable product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
