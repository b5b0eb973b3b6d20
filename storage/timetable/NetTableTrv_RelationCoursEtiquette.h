#pragma once
// Stored form of the labels given to a course in a week (RELATIONCOURSETIQUETTE, file
// ".RCL"): the course and the label are required, the week is copied.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationCoursEtiquette(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEtiquetteCours, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, Semaine, &TypeInfo_Cardinal, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCoursEtiquette, 16);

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
