#pragma once
// The kinds of grading period (the six predefined ones and the school's own)
// and the place of a period in the year's scheme: the marking kind, the
// trimester and the semester, three bytes compared in that order as
// unsigned numbers wherever the place is a field of an index.
#include <cstdint>

#include "foundation/DefautsParType.h"
#include "platform/TypeInfo.h"
#include "tables/structure/Type_GenreNotation.h"

// Values 0 to 5 index the six predefined periods.
enum TypeGenrePeriodeNotation : uint8_t {
  pnTrimestre1,
  pnTrimestre2,
  pnTrimestre3,
  pnSemestre1,
  pnSemestre2,
  pnAnnuelle,
  pnUtilisateur
};
MK_TYPEINFO_ENUMERATION(TypeGenrePeriodeNotation, u"pnTrimestre1", u"pnTrimestre2", u"pnTrimestre3", u"pnSemestre1",
                        u"pnSemestre2", u"pnAnnuelle", u"pnUtilisateur");

// Scoped: the value names are generic.
enum class TypeNotationTrimestrielle : uint8_t { Trimestre1, Trimestre2, Trimestre3 };
MK_TYPEINFO_ENUMERATION(TypeNotationTrimestrielle, u"Trimestre1", u"Trimestre2", u"Trimestre3");
enum class TypeNotationSemestrielle : uint8_t { Semestre1, Semestre2 };
MK_TYPEINFO_ENUMERATION(TypeNotationSemestrielle, u"Semestre1", u"Semestre2");

struct TypePeriodeDeNotation {
  TypeGenreNotation GenreNotation;
  TypeNotationTrimestrielle NotationTrimestrielle;
  TypeNotationSemestrielle NotationSemestrielle;
};
static_assert(sizeof(TypePeriodeDeNotation) == 3);

// The comparer of the place of a period: the three bytes in order, as
// unsigned numbers.
class TComparerPeriodeDeNotation final : public TComparerDecl {
  MK_CLASSE(TComparerPeriodeDeNotation);

 public:
  // -1, 0 or 1.
  static int32_t ComparerPeriodesDeNotation(const TypePeriodeDeNotation& A, const TypePeriodeDeNotation& B);
  TComparateur_ GetComparateur() const override;
};

inline constexpr TChampTypeInfo TypePeriodeDeNotation_ChampsTypeInfo[] = {
    MK_CHAMP(TypePeriodeDeNotation, GenreNotation, &TypeInfo_TypeGenreNotation),
    MK_CHAMP(TypePeriodeDeNotation, NotationTrimestrielle, &TypeInfo_TypeNotationTrimestrielle),
    MK_CHAMP(TypePeriodeDeNotation, NotationSemestrielle, &TypeInfo_TypeNotationSemestrielle)};
inline constexpr TAttributType TypePeriodeDeNotation_Attributs[] = {
    AttributDefaultComparer<TComparerPeriodeDeNotation>()};
inline constexpr TTypeInfo TypeInfo_TypePeriodeDeNotation =
    AvecAttributs(TypeInfoRecord<TypePeriodeDeNotation>(u"TypePeriodeDeNotation", TypePeriodeDeNotation_ChampsTypeInfo),
                  TypePeriodeDeNotation_Attributs);
