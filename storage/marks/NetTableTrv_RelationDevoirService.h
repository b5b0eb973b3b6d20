#pragma once
// Stored form of the links of assessments with the services they count in
// and their grading periods (RELATIONDEVOIRSERVICE, file ".RDS"). The
// assessment, the service and the main period are required references, the
// second period is optional; a deletion command converts nothing. In a
// teacher's grade-book base, a link the main server creates or changes marks
// its assessment as changed on the client side when the assessment came from
// the grade book's base of origin. Layouts: storage/lesson-book/format-relations-elements-cdt.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationDevoirService(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)              \
  CHAMP(uint32_t, IdentDevoir, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentPeriodePrincipale, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPeriodeSecondaire, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDevoirService, 20);
// Grades bases below 11: the same layout.
#define MK_CHAMPS_TypeNetRelationDevoirServiceVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentDevoir, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentPeriodePrincipale, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPeriodeSecondaire, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDevoirServiceVLMAvant11_0_0, 20);

class TNetRelationDevoirService
    : public TNetXiTrvType<TypeRelationDevoirService, TypeNetRelationDevoirService,
                           &TypeInfo_TypeNetRelationDevoirService> {
  MK_CLASSE(TNetRelationDevoirService);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationDevoirService& ANet, TypeRelationDevoirService& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationDevoirService& AArticle, TypeNetRelationDevoirService& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
  // After the inherited publication, in a grade-book base and for a
  // creation or a modification: when the link's assessment exists, is not
  // yet marked as changed on the client side and has an ident not above the
  // assessments' ident counter of the base of origin, the assessments'
  // service marks it. What the service raises reaches the command.
  void SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle) override;
};

class TNetRelationDevoirServiceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationDevoirService, TypeNetRelationDevoirServiceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationDevoirServiceVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationDevoirServiceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationDevoirServiceVLMAvant11_0_0& ANet, TypeRelationDevoirService& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationDevoirService {
 public:
  // ".RDS", stored from 20.0.0.0 in the integrated base and the timetable
  // product, in every version of the grades product (below 11 its old form).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
