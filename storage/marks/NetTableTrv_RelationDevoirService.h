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
#include "tables/marks/TableTrv_RelationDevoirService.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationDevoirService {
  uint32_t Ident;
  uint32_t IdentDevoir;
  uint32_t IdentService;
  uint32_t IdentPeriodePrincipale;
  uint32_t IdentPeriodeSecondaire;
};
// Grades bases below 11: the same layout.
struct TypeNetRelationDevoirServiceVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentDevoir;
  uint32_t IdentService;
  uint32_t IdentPeriodePrincipale;
  uint32_t IdentPeriodeSecondaire;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationDevoirService) == 20 &&
              offsetof(TypeNetRelationDevoirService, IdentService) == 8 &&
              offsetof(TypeNetRelationDevoirService, IdentPeriodePrincipale) == 12 &&
              offsetof(TypeNetRelationDevoirService, IdentPeriodeSecondaire) == 16);
static_assert(sizeof(TypeNetRelationDevoirServiceVLMAvant11_0_0) == 20 &&
              offsetof(TypeNetRelationDevoirServiceVLMAvant11_0_0, IdentPeriodeSecondaire) == 16);
MK_TYPEINFO_RECORD(TypeNetRelationDevoirService, MK_CHAMP(TypeNetRelationDevoirService, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDevoirService, IdentDevoir, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDevoirService, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDevoirService, IdentPeriodePrincipale, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDevoirService, IdentPeriodeSecondaire, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationDevoirServiceVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationDevoirServiceVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDevoirServiceVLMAvant11_0_0, IdentDevoir, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDevoirServiceVLMAvant11_0_0, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDevoirServiceVLMAvant11_0_0, IdentPeriodePrincipale, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDevoirServiceVLMAvant11_0_0, IdentPeriodeSecondaire, &TypeInfo_Cardinal));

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
