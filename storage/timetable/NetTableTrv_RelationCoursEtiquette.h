#pragma once
// Stored form of the labels given to a course in a week (RELATIONCOURSETIQUETTE, file
// ".RCL"): the course and the label are required, the week is copied.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationCoursEtiquette {
  uint32_t Ident;
  uint32_t IdentCours;
  uint32_t IdentEtiquetteCours;
  uint32_t Semaine;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationCoursEtiquette) == 16 &&
              offsetof(TypeNetRelationCoursEtiquette, IdentCours) == 4 &&
              offsetof(TypeNetRelationCoursEtiquette, IdentEtiquetteCours) == 8 &&
              offsetof(TypeNetRelationCoursEtiquette, Semaine) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationCoursEtiquette, MK_CHAMP(TypeNetRelationCoursEtiquette, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationCoursEtiquette, IdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationCoursEtiquette, IdentEtiquetteCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationCoursEtiquette, Semaine, &TypeInfo_Cardinal));

// Grades product below 11: the same layout.
using TypeNetRelationCoursEtiquetteVLMAvant11_0_0 = TypeNetRelationCoursEtiquette;

class TNetRelationCoursEtiquette : public TNetXiTrvType<TypeRelationCoursEtiquette, TypeNetRelationCoursEtiquette, &TypeInfo_TypeNetRelationCoursEtiquette> {
  MK_CLASSE(TNetRelationCoursEtiquette);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationCoursEtiquette& ANet, TypeRelationCoursEtiquette& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationCoursEtiquette& AArticle, TypeNetRelationCoursEtiquette& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetRelationCoursEtiquetteVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeRelationCoursEtiquette, TypeNetRelationCoursEtiquetteVLMAvant11_0_0, &TypeInfo_TypeNetRelationCoursEtiquette> {
  MK_CLASSE(TNetRelationCoursEtiquetteVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationCoursEtiquetteVLMAvant11_0_0& ANet, TypeRelationCoursEtiquette& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationCoursEtiquette {
 public:
  // Stored from 20.0.0.0 in the integrated base, from 10.0.0.0 in the
  // grades product, in every version of the others; the grades product
  // below 11 reads its older class.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
