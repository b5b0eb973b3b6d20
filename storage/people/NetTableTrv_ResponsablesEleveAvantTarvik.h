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

class TNetBase;

// What a guardians row's conversion works on: the record has no in-memory
// table, so its conversion fills nothing.
struct TypeResponsablesEleveQELLu {
  uint32_t Ident;
};

#pragma pack(push, 1)
// Timetable product below 16, 31 bytes.
struct TypeNetResponsablesEleveQELAvant1600 {
  uint32_t Ident;
  uint32_t NumeroEREGEP;
  uint32_t IdentResponsable1;
  uint32_t IdentLienParente1;
  Boolean Responsable1Convoque;
  uint32_t IdentResponsable2;
  uint32_t IdentLienParente2;
  Boolean Responsable2Convoque;
  uint32_t IdentEleve;
  Boolean RencontresSeparees;
};
// Timetable product from 16 to below 20, 33 bytes: the same, then the
// pupil-information recipients.
struct TypeNetResponsablesEleveQELAvantTarvik {
  uint32_t Ident;
  uint32_t NumeroEREGEP;
  uint32_t IdentResponsable1;
  uint32_t IdentLienParente1;
  Boolean Responsable1Convoque;
  uint32_t IdentResponsable2;
  uint32_t IdentLienParente2;
  Boolean Responsable2Convoque;
  uint32_t IdentEleve;
  Boolean RencontresSeparees;
  Boolean DestinataireInfosEleve1;
  Boolean DestinataireInfosEleve2;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetResponsablesEleveQELAvant1600) == 31 &&
              offsetof(TypeNetResponsablesEleveQELAvant1600, Responsable1Convoque) == 16 &&
              offsetof(TypeNetResponsablesEleveQELAvant1600, IdentResponsable2) == 17 &&
              offsetof(TypeNetResponsablesEleveQELAvant1600, Responsable2Convoque) == 25 &&
              offsetof(TypeNetResponsablesEleveQELAvant1600, IdentEleve) == 26 &&
              offsetof(TypeNetResponsablesEleveQELAvant1600, RencontresSeparees) == 30);
static_assert(sizeof(TypeNetResponsablesEleveQELAvantTarvik) == 33 &&
              offsetof(TypeNetResponsablesEleveQELAvantTarvik, IdentEleve) == 26 &&
              offsetof(TypeNetResponsablesEleveQELAvantTarvik, DestinataireInfosEleve1) == 31 &&
              offsetof(TypeNetResponsablesEleveQELAvantTarvik, DestinataireInfosEleve2) == 32);
MK_TYPEINFO_RECORD(TypeNetResponsablesEleveQELAvant1600,
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, NumeroEREGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, IdentResponsable1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, IdentLienParente1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, Responsable1Convoque, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, IdentResponsable2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, IdentLienParente2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, Responsable2Convoque, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvant1600, RencontresSeparees, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetResponsablesEleveQELAvantTarvik,
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, NumeroEREGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, IdentResponsable1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, IdentLienParente1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, Responsable1Convoque, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, IdentResponsable2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, IdentLienParente2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, Responsable2Convoque, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, RencontresSeparees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, DestinataireInfosEleve1, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsablesEleveQELAvantTarvik, DestinataireInfosEleve2, &TypeInfo_Boolean));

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
