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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "tables/timetable/TableTrv_Sequence.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
struct TypeNetSequence {
  uint32_t Ident;
  Chaine CodeSequence;
  uint32_t PlaceDebut;
  uint32_t DureeSequence;
};
MK_TYPEINFO_RECORD(TypeNetSequence, MK_CHAMP(TypeNetSequence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequence, CodeSequence, &TypeInfo_String),
                   MK_CHAMP(TypeNetSequence, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequence, DureeSequence, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSequence) == 16);

#pragma pack(push, 1)
// Every product below 20, 18 bytes.
struct TypeNetSequenceTrvAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte2 CodeSequence;
  uint32_t PlaceDebut;
  uint32_t DureeSequence;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSequenceTrvAvant20_0_0) == 18 &&
              offsetof(TypeNetSequenceTrvAvant20_0_0, PlaceDebut) == 10 &&
              offsetof(TypeNetSequenceTrvAvant20_0_0, DureeSequence) == 14);
MK_TYPEINFO_RECORD(TypeNetSequenceTrvAvant20_0_0, MK_CHAMP(TypeNetSequenceTrvAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequenceTrvAvant20_0_0, CodeSequence, &TypeInfo_TypeChaineCourte2),
                   MK_CHAMP(TypeNetSequenceTrvAvant20_0_0, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequenceTrvAvant20_0_0, DureeSequence, &TypeInfo_Cardinal));

// Grades product below 11: an aligned record of 16 bytes, read raw. The
// code is a byte string (a length byte, then at most 2 characters of code
// page 1252); the byte at 7 only aligns PlaceDebut.
struct TypeNetSequenceVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t CodeSequence[3];
  uint32_t PlaceDebut;
  uint32_t DureeSequence;
};
static_assert(sizeof(TypeNetSequenceVLMAvant11_0_0) == 16 &&
              offsetof(TypeNetSequenceVLMAvant11_0_0, CodeSequence) == 4 &&
              offsetof(TypeNetSequenceVLMAvant11_0_0, PlaceDebut) == 8 &&
              offsetof(TypeNetSequenceVLMAvant11_0_0, DureeSequence) == 12);
MK_TYPEINFO_RECORD(TypeNetSequenceVLMAvant11_0_0, MK_CHAMP(TypeNetSequenceVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequenceVLMAvant11_0_0, CodeSequence, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetSequenceVLMAvant11_0_0, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequenceVLMAvant11_0_0, DureeSequence, &TypeInfo_Cardinal));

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
