#pragma once
// Stored form of the timetable sequences (SEQUENCE, file ".SEQ"): a code, a
// first place and a length in places of the day grid. The current record
// is written field by field; bases below 20 kept the code in a short
// string, and grades bases below 11 in a length-prefixed single-byte
// string inside an aligned record, read raw. A deletion command converts
// nothing, in either direction.
// Layouts and examples: storage/timetable/format-creneaux-journee.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "tables/timetable/TableTrv_Sequence.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSequence(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)      \
  CHAMP(Chaine, CodeSequence, &TypeInfo_String, Main)   \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, DureeSequence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetSequence, 16);

// Every product below 20, 18 bytes.
#define MK_CHAMPS_TypeNetSequenceTrvAvant20_0_0(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                          \
  CHAMP(TypeChaineCourte2, CodeSequence, &TypeInfo_TypeChaineCourte2, Main) \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, DureeSequence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSequenceTrvAvant20_0_0, 18);

// Grades product below 11: an aligned record of 16 bytes, read raw. The
// code is a byte string (a length byte, then at most 2 characters of code
// page 1252); the byte at 7 only aligns PlaceDebut.
#define MK_CHAMPS_TypeNetSequenceVLMAvant11_0_0(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint8_t[3], CodeSequence, &TypeInfo_Octets3, Main) \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, DureeSequence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetSequenceVLMAvant11_0_0, 16);
static_assert(sizeof(TypeNetSequenceVLMAvant11_0_0) == 16 &&
              offsetof(TypeNetSequenceVLMAvant11_0_0, CodeSequence) == 4 &&
              offsetof(TypeNetSequenceVLMAvant11_0_0, PlaceDebut) == 8 &&
              offsetof(TypeNetSequenceVLMAvant11_0_0, DureeSequence) == 12);

class TNetSequence : public TNetXiTrvType<TableTrv_Sequence::TypeSequence, TypeNetSequence, &TypeInfo_TypeNetSequence> {
  MK_CLASSE(TNetSequence);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSequence& ANet, TableTrv_Sequence::TypeSequence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TableTrv_Sequence::TypeSequence& AArticle, TypeNetSequence& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSequenceTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TableTrv_Sequence::TypeSequence, TypeNetSequenceTrvAvant20_0_0,
                                 &TypeInfo_TypeNetSequenceTrvAvant20_0_0> {
  MK_CLASSE(TNetSequenceTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSequenceTrvAvant20_0_0& ANet, TableTrv_Sequence::TypeSequence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSequenceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TableTrv_Sequence::TypeSequence, TypeNetSequenceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSequenceVLMAvant11_0_0> {
  MK_CLASSE(TNetSequenceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSequenceVLMAvant11_0_0& ANet, TableTrv_Sequence::TypeSequence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSequence {
 public:
  // SEQUENCE, stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product and in every grades base: grades bases below 11
  // read the aligned record, every base below 20 the short-string one.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
