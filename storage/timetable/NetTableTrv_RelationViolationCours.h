#pragma once
// Stored form of the courses taking part in a constraint violation
// (RELATIONVIOLATIONCOURS, in the base's main file), with their
// contribution. The parents of the course and of its accomplice are not
// stored: they are found in the course links (RELATIONCOURS, read before)
// when a row is read. A deletion command carries the ident alone. Layouts:
// storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"

class TNetBase;

#pragma pack(push, 1)
// 33 bytes.
struct TypeNetContributionViolation {
  uint32_t FIdentCompliceEsclave;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};
// 53 bytes.
struct TypeNetRelationViolationCours {
  uint32_t Ident;
  uint32_t FIdentCours;
  uint32_t FIdentViolation;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeNetContributionViolation FNetContribution;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetContributionViolation) == 33 &&
              offsetof(TypeNetContributionViolation, FDomaineContribue) == 4 &&
              offsetof(TypeNetContributionViolation, FQuantiteContribuee) == 12);
static_assert(sizeof(TypeNetRelationViolationCours) == 53 &&
              offsetof(TypeNetRelationViolationCours, FDomaineVioleSiCoursAbsent) == 12 &&
              offsetof(TypeNetRelationViolationCours, FNetContribution) == 20);
MK_TYPEINFO_RECORD(TypeNetContributionViolation,
                   MK_CHAMP(TypeNetContributionViolation, FIdentCompliceEsclave, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContributionViolation, FDomaineContribue, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeNetContributionViolation, FQuantiteContribuee, &TypeInfo_TypeQuantiteViolation));
MK_TYPEINFO_RECORD(TypeNetRelationViolationCours, MK_CHAMP(TypeNetRelationViolationCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationViolationCours, FIdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationViolationCours, FIdentViolation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationViolationCours, FDomaineVioleSiCoursAbsent, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeNetRelationViolationCours, FNetContribution, &TypeInfo_TypeNetContributionViolation));

// Course and violation required, accomplice optional; a deletion command
// reads nothing.
class TNetRelationViolationCours : public TNetXiTrvType<TypeRelationViolationCours, TypeNetRelationViolationCours,
                                                        &TypeInfo_TypeNetRelationViolationCours> {
  MK_CLASSE(TNetRelationViolationCours);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationViolationCours& ANet, TypeRelationViolationCours& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationViolationCours& AArticle, TypeNetRelationViolationCours& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationViolationCours {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
