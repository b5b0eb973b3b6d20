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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_NoteDEleve.h"

class TNetBase;

// Current record, 14 bytes.
#define MK_CHAMPS_TypeNetNoteDEleve(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)  \
  CHAMP(uint16_t, Note, &TypeInfo_Word, Ecriture)       \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentDevoir, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNoteDEleve, 14);
// The grades product below 11, an aligned record of 16 bytes.
#define MK_CHAMPS_TypeNetNoteDEleveVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint16_t, Note, &TypeInfo_Word, Main)            \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentDevoir, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNoteDEleveVLMAvant11_0_0, 16);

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
