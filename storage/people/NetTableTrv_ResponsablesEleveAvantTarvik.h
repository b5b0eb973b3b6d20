#pragma once
// The two guardians of each pupil in old timetable bases
// (RESPONSABLESELEVE, in the base's main file), below 20 only. The table
// has no in-memory table any more: each stored row sets the pupil's
// separate-meetings flag and links the pupil to each guardian through
// IServiceRelationEleveResponsable. Nothing is inserted and nothing is ever
// written. Layouts: storage/structure/format-etablissements-anciens.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"

class TNetBase;

// What a guardians row's conversion works on: the record has no in-memory
// table, so its conversion fills nothing.
struct TypeResponsablesEleveQELLu {
  uint32_t Ident;
};

// Timetable product below 16, 31 bytes.
#define MK_CHAMPS_TypeNetResponsablesEleveQELAvant1600(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, NumeroEREGEP, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentResponsable1, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentLienParente1, &TypeInfo_Cardinal, Main)  \
  CHAMP(Boolean, Responsable1Convoque, &TypeInfo_Boolean, Main) \
  CHAMP(uint32_t, IdentResponsable2, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentLienParente2, &TypeInfo_Cardinal, Main)  \
  CHAMP(Boolean, Responsable2Convoque, &TypeInfo_Boolean, Main) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)         \
  CHAMP(Boolean, RencontresSeparees, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetResponsablesEleveQELAvant1600, 31);
// Timetable product from 16 to below 20, 33 bytes: the same, then the
// pupil-information recipients.
#define MK_CHAMPS_TypeNetResponsablesEleveQELAvantTarvik(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(uint32_t, NumeroEREGEP, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentResponsable1, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentLienParente1, &TypeInfo_Cardinal, Main)     \
  CHAMP(Boolean, Responsable1Convoque, &TypeInfo_Boolean, Main)    \
  CHAMP(uint32_t, IdentResponsable2, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentLienParente2, &TypeInfo_Cardinal, Main)     \
  CHAMP(Boolean, Responsable2Convoque, &TypeInfo_Boolean, Main)    \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)            \
  CHAMP(Boolean, RencontresSeparees, &TypeInfo_Boolean, Main)      \
  CHAMP(Boolean, DestinataireInfosEleve1, &TypeInfo_Boolean, Main) \
  CHAMP(Boolean, DestinataireInfosEleve2, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetResponsablesEleveQELAvantTarvik, 33);

// Below 16: the pupil (required) and the guardians and kinships translated;
// the pupil's separate-meetings flag rewritten in the pupils' table; each
// guardian linked (refusals swallowed), his pupil-information flag from the
// defaults of a new relation.
class TNetResponsablesEleveQELAvant1600
    : public TNetXiTrvTypeAncien<TypeResponsablesEleveQELLu, TypeNetResponsablesEleveQELAvant1600,
                                 &TypeInfo_TypeNetResponsablesEleveQELAvant1600> {
  MK_CLASSE(TNetResponsablesEleveQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetResponsablesEleveQELAvant1600& ANet, TypeResponsablesEleveQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// From 16 to below 20: the same, each guardian's pupil-information flag as
// stored.
class TNetResponsablesEleveQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeResponsablesEleveQELLu, TypeNetResponsablesEleveQELAvantTarvik,
                                 &TypeInfo_TypeNetResponsablesEleveQELAvantTarvik> {
  MK_CLASSE(TNetResponsablesEleveQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetResponsablesEleveQELAvantTarvik& ANet, TypeResponsablesEleveQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurResponsablesEleveAvantTarvik {
 public:
  // Timetable bases below 20 only (below 16, below 20), in the base's main
  // file.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
