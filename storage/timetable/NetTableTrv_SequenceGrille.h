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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/timetable/TableTrv_SequenceGrille.h"

class TNetBase;

// Current record, 10 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSequenceGrille(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)       \
  CHAMP(TypeTableauAffichageSequence, AffichageSequence, &TypeInfo_TypeTableauAffichageSequence, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSequenceGrille, 10);

// Grades product from 11 to below 20, 14 bytes.
#define MK_CHAMPS_TypeNetSequenceGrilleTrvAvant2000(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(TypeChaineCourte3, Nom, &TypeInfo_TypeChaineCourte3, Copie) \
  CHAMP(TypeTableauAffichageSequence, AffichageSequence, &TypeInfo_TypeTableauAffichageSequence, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSequenceGrilleTrvAvant2000, 14);

// Grades product below 11: an aligned record of 12 bytes, read raw. The
// name is a byte string (a length byte, then at most 2 characters of code
// page 1252); bytes 9 to 11 only pad the record.
#define MK_CHAMPS_TypeNetSequenceGrilleVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Place, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint8_t[3], Nom, &TypeInfo_Octets3, Main)            \
  CHAMP(TypeTableauAffichageSequence, AffichageSequence, &TypeInfo_TypeTableauAffichageSequence, Copie)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetSequenceGrilleVLMAvant11_0_0, 12);
static_assert(sizeof(TypeNetSequenceGrilleVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetSequenceGrilleVLMAvant11_0_0, Nom) == 4 &&
              offsetof(TypeNetSequenceGrilleVLMAvant11_0_0, AffichageSequence) == 7);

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

class TNetSequenceGrilleTrvAvant2000
    : public TNetXiTrvCopieAncien<TypeSequenceGrille, TypeNetSequenceGrilleTrvAvant2000,
                                  &TypeInfo_TypeNetSequenceGrilleTrvAvant2000> {
  MK_CLASSE(TNetSequenceGrilleTrvAvant2000);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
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
