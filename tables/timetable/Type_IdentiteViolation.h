#pragma once
// The identity of a timetable violation: which resource, which days and part
// of the day, which diagnostic and, for a subject constraint, which one. Two
// violations are the same exactly when their identities are equal; the
// identity's own comparer orders them as the suite's timetable engine does.
#include <cstddef>
#include <cstdint>

#include "foundation/DefautsParType.h"
#include "platform/TypeInfo.h"
#include "tables/types/Type_Diagnostic.h"
#include "tables/common/Type_GenreRessource.h"

// A day of the week, 0 to 6.
using TypeJourViole = uint8_t;
inline constexpr TTypeInfo TypeInfo_TypeJourViole{
    .Kind = tkInteger, .Nom = u"TypeJourViole", .Taille = 1, .TypeOrdinal = otUByte, .Min = 0, .Max = 6};

// The part of the day concerned.
enum TypePlageViolation : uint8_t { pvInvalide, pvMatin, pvSoir, pvMatinOuSoir, pvJournee, pvSemaine, pvTransitoire };
MK_TYPEINFO_ENUMERATION(TypePlageViolation, u"pvInvalide", u"pvMatin", u"pvSoir", u"pvMatinOuSoir", u"pvJournee",
                        u"pvSemaine", u"pvTransitoire");

struct TypeIdentiteViolation {
  TypeGenreRessource FGenreRessource;
  // In the table of FGenreRessource.
  uint32_t FNumeroRessource;
  TypeJourViole FPremierJour;
  TypeJourViole FDernierJour;
  TypePlageViolation FPlage;
  TypeDiagnostic FDiagnostic;
  // The subject constraint broken, 0 when the violation is not one.
  uint32_t FNumeroContrainteMatiere;
};
static_assert(sizeof(TypeIdentiteViolation) == 16 && offsetof(TypeIdentiteViolation, FNumeroRessource) == 4 &&
              offsetof(TypeIdentiteViolation, FNumeroContrainteMatiere) == 12);

// The comparer of identities, used for any field of that type (the unique
// key of the violations).
class TComparerIdentiteViolation final : public TComparerDecl {
  MK_CLASSE(TComparerIdentiteViolation);

 public:
  // -1, 0 or 1: the seven fields in order, each as its bytes from the least
  // significant, every byte an unsigned number. So resource 256 sorts before
  // resource 1 (its low byte 0 is below 1).
  static int32_t ComparerIdentitesViolations(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B);
  TComparateur_ GetComparateur() const override;
};

inline constexpr TChampTypeInfo TypeIdentiteViolation_ChampsTypeInfo[] = {
    MK_CHAMP(TypeIdentiteViolation, FGenreRessource, &TypeInfo_TypeGenreRessource),
    MK_CHAMP(TypeIdentiteViolation, FNumeroRessource, &TypeInfo_Cardinal),
    MK_CHAMP(TypeIdentiteViolation, FPremierJour, &TypeInfo_TypeJourViole),
    MK_CHAMP(TypeIdentiteViolation, FDernierJour, &TypeInfo_TypeJourViole),
    MK_CHAMP(TypeIdentiteViolation, FPlage, &TypeInfo_TypePlageViolation),
    MK_CHAMP(TypeIdentiteViolation, FDiagnostic, &TypeInfo_TypeDiagnostic),
    MK_CHAMP(TypeIdentiteViolation, FNumeroContrainteMatiere, &TypeInfo_Cardinal)};
inline constexpr TAttributType TypeIdentiteViolation_Attributs[] = {
    AttributDefaultComparer<TComparerIdentiteViolation>()};
inline constexpr TTypeInfo TypeInfo_TypeIdentiteViolation =
    AvecAttributs(TypeInfoRecord<TypeIdentiteViolation>(u"TypeIdentiteViolation", TypeIdentiteViolation_ChampsTypeInfo),
                  TypeIdentiteViolation_Attributs);
