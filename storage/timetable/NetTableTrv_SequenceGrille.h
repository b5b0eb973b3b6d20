#pragma once
// Stored form of the grid display of the sequences (SEQUENCEGRILLE, file
// ".SQG"): a name and its two display flags (screen, print). The current
// record is written field by field and converts nothing for a deletion
// command; grades bases below 20 kept the name in a short string, grades
// bases below 11 in a byte string of an aligned record read raw, whose
// ident field is named Place.
// Layouts and examples: storage/timetable/format-creneaux-journee.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/timetable/TableTrv_SequenceGrille.h"

class TNetBase;

// Current record, 10 bytes as stored (the text counts 4).
struct TypeNetSequenceGrille {
  uint32_t Ident;
  Chaine Nom;
  TypeTableauAffichageSequence AffichageSequence;
};
MK_TYPEINFO_RECORD(TypeNetSequenceGrille, MK_CHAMP(TypeNetSequenceGrille, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequenceGrille, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetSequenceGrille, AffichageSequence, &TypeInfo_TypeTableauAffichageSequence));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSequenceGrille) == 10);

#pragma pack(push, 1)
// Grades product from 11 to below 20, 14 bytes.
struct TypeNetSequenceGrilleTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte3 Nom;
  TypeTableauAffichageSequence AffichageSequence;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSequenceGrilleTrvAvant2000) == 14 &&
              offsetof(TypeNetSequenceGrilleTrvAvant2000, AffichageSequence) == 12);
MK_TYPEINFO_RECORD(TypeNetSequenceGrilleTrvAvant2000,
                   MK_CHAMP(TypeNetSequenceGrilleTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequenceGrilleTrvAvant2000, Nom, &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetSequenceGrilleTrvAvant2000, AffichageSequence,
                            &TypeInfo_TypeTableauAffichageSequence));

// Grades product below 11: an aligned record of 12 bytes, read raw. The
// name is a byte string (a length byte, then at most 2 characters of code
// page 1252); bytes 9 to 11 only pad the record.
struct TypeNetSequenceGrilleVLMAvant11_0_0 {
  uint32_t Place;
  uint8_t Nom[3];
  TypeTableauAffichageSequence AffichageSequence;
};
static_assert(sizeof(TypeNetSequenceGrilleVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetSequenceGrilleVLMAvant11_0_0, Nom) == 4 &&
              offsetof(TypeNetSequenceGrilleVLMAvant11_0_0, AffichageSequence) == 7);
MK_TYPEINFO_RECORD(
    TypeNetSequenceGrilleVLMAvant11_0_0, MK_CHAMP(TypeNetSequenceGrilleVLMAvant11_0_0, Place, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetSequenceGrilleVLMAvant11_0_0, Nom, &TypeInfo_Octets3),
    MK_CHAMP(TypeNetSequenceGrilleVLMAvant11_0_0, AffichageSequence, &TypeInfo_TypeTableauAffichageSequence));

class TNetSequenceGrille
    : public TNetXiTrvType<TypeSequenceGrille, TypeNetSequenceGrille, &TypeInfo_TypeNetSequenceGrille> {
  MK_CLASSE(TNetSequenceGrille);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSequenceGrille& ANet, TypeSequenceGrille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSequenceGrille& AArticle, TypeNetSequenceGrille& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSequenceGrilleTrvAvant2000 : public TNetXiTrvTypeAncien<TypeSequenceGrille, TypeNetSequenceGrilleTrvAvant2000,
                                                                  &TypeInfo_TypeNetSequenceGrilleTrvAvant2000> {
  MK_CLASSE(TNetSequenceGrilleTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSequenceGrilleTrvAvant2000& ANet, TypeSequenceGrille& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Place is read as the ident.
class TNetSequenceGrilleVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSequenceGrille, TypeNetSequenceGrilleVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSequenceGrilleVLMAvant11_0_0> {
  MK_CLASSE(TNetSequenceGrilleVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSequenceGrilleVLMAvant11_0_0& ANet, TypeSequenceGrille& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSequenceGrille {
 public:
  // SEQUENCEGRILLE, stored from 20.0.0.0 in the integrated base, from
  // 16.0.0.0 in the timetable product (always in the current record) and in
  // every grades base: grades bases below 11 and below 20 read their older
  // records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
