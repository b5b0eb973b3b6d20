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
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"

class TNetBase;

// 33 bytes.
#define MK_CHAMPS_TypeNetContributionViolation(CHAMP)                \
  CHAMP(uint32_t, FIdentCompliceEsclave, &TypeInfo_Cardinal, Main)   \
  CHAMP(TypeDomaine, FDomaineContribue, &TypeInfo_TypeDomaine, Main) \
  CHAMP(TypeQuantiteViolation, FQuantiteContribuee, &TypeInfo_TypeQuantiteViolation, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetContributionViolation, 33);
// 53 bytes.
#define MK_CHAMPS_TypeNetRelationViolationCours(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(uint32_t, FIdentCours, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, FIdentViolation, &TypeInfo_Cardinal, Main)                  \
  CHAMP(TypeDomaine, FDomaineVioleSiCoursAbsent, &TypeInfo_TypeDomaine, Main) \
  CHAMP(TypeNetContributionViolation, FNetContribution, &TypeInfo_TypeNetContributionViolation, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationViolationCours, 53);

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
