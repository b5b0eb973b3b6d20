#pragma once
// The courses that take part in a violation: one row per violation, course
// and accomplice course, with the parent of each (as the course links give
// it: the course itself when it has none), the weeks that stay violated
// when the course is absent, and its contribution. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/timetable/TableTrv_Violation.h"

class TXiCours;

// The contribution of a course to a violation.
struct TypeContributionViolation {
  // The accomplice course whose part is counted here, 0 when none.
  uint32_t FNumeroCompliceEsclave;
  // Its parent course (itself when it has none), 0 without an accomplice.
  uint32_t FNumeroPereDeCompliceEsclave;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};
MK_TYPEINFO_RECORD(TypeContributionViolation,
                   MK_CHAMP(TypeContributionViolation, FNumeroCompliceEsclave, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContributionViolation, FNumeroPereDeCompliceEsclave, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContributionViolation, FDomaineContribue, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeContributionViolation, FQuantiteContribuee, &TypeInfo_TypeQuantiteViolation));

struct TypeRelationViolationCours {
  uint32_t Ident;
  uint32_t FNumeroCours;
  uint32_t FNumeroViolation;
  // The parent of FNumeroCours, itself when it has none.
  uint32_t FNumeroCoursPere;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeContributionViolation FContribution;
};
MK_TYPEINFO_RECORD(TypeRelationViolationCours, MK_CHAMP(TypeRelationViolationCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationViolationCours, FNumeroCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationViolationCours, FNumeroViolation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationViolationCours, FNumeroCoursPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationViolationCours, FDomaineVioleSiCoursAbsent, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeRelationViolationCours, FContribution, &TypeInfo_TypeContributionViolation));
MK_DECLARER_ARTICLE(TypeRelationViolationCours);

class TXiRelationViolationCours_Base : public TXiClientServeur<TypeRelationViolationCours> {
  MK_CLASSE(TXiRelationViolationCours_Base);

 public:
  TXiRelationViolationCours_Base(TXiCours* ACours, TXiViolation* AViolations);

  void DeclarerReferences() override;

  TXiCours* FCours;
  TXiViolation* FViolations;
  // Violation: non-unique.
  TIndexComparaison<TypeRelationViolationCours>* FIndexViolation;
  // Violation, Cours, CompliceEsclave: unique.
  TIndexComparaison<TypeRelationViolationCours>* FIndexViolationCoursComplice;
  // Cours, Violation: non-unique.
  TIndexComparaison<TypeRelationViolationCours>* FIndexCoursViolation;
  // CompliceEsclave, Violation: non-unique.
  TIndexComparaison<TypeRelationViolationCours>* FIndexCompliceViolation;
  // CoursPere, Violation: non-unique.
  TIndexComparaison<TypeRelationViolationCours>* FIndexCoursPereViolation;
  // PereDeCompliceEsclave, Violation: non-unique.
  TIndexComparaison<TypeRelationViolationCours>* FIndexPereCompliceViolation;
};

class TXiRelationViolationCours : public TXiRelationViolationCours_Base {
  MK_CLASSE(TXiRelationViolationCours);

 public:
  TXiRelationViolationCours(TXiCours* ACours, TXiViolation* AViolations);

  // Ordered by course, then accomplice.
  TypeListeCardinal NumerosRelationsDeViolation(uint32_t AViolation);
  // Ordered by violation, then number.
  TypeListeCardinal NumerosRelationsDeCours(uint32_t ACours);
  // The links whose contribution names the course as accomplice.
  TypeListeCardinal NumerosRelationsDeCompliceEsclave(uint32_t ACours);
};
