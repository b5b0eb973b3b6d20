#pragma once
// TypeNote: a mark, an average, a coefficient or a scale as a fixed-point
// word with two decimals: the whole part in the high byte, the hundredths (0
// to 99) in the low byte, so that 20.00 is 5120 (0x1400) and 1.00 is 256.
// Marks use bit 15 as their sign (-3.25 is 0x8319); coefficients and scales
// read the word without a sign. Seven words with bit 15 set and a hundredths
// byte above 99 are the special codes of a mark that is not a number.
// TypeLongNote is the 32-bit form of sums and products (whole part in bits 8
// to 31, no sign). Both words are stored and sent as they are (see
// format-note.md).
//
// The routines are pure functions of their arguments and raise nothing: a
// division by zero answers cNoteIndefinie. (A position outside the table of
// marks is a caller's error, caught by an assertion.) The arithmetic and the unsigned
// conversions do not recognise special codes: callers test EstNoteNumerique
// first. TypeTableauDeNotes is the table of marks that the averages fill
// and read; it belongs to the computation that built it.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "tables/types/Type_Arrondi.h"

using TypeNote = uint16_t;
using TypeLongNote = uint32_t;

// The special codes (-1 to -7).
inline constexpr TypeNote cNoteNonNotee = 0xFFFF;      // -1: no mark
inline constexpr TypeNote cNoteIndefinie = 0xFFFE;     // -2: nothing to show (division by zero, no mark to average)
inline constexpr TypeNote cNoteAbsent = 0xFFFD;        // -3
inline constexpr TypeNote cNoteDispense = 0xFFFC;      // -4: exempted
inline constexpr TypeNote cNoteNonNote = 0xFFFB;       // -5: not marked
inline constexpr TypeNote cNoteInapte = 0xFFFA;        // -6: unfit
inline constexpr TypeNote cNoteNonRendu = 0xFFF9;      // -7: not handed in
// The default scale (full marks) and the neutral coefficient.
inline constexpr TypeNote cNoteBaremeParDefaut = 0x1400;  // 20.00
inline constexpr TypeNote cNoteCoefficientNeutre = 0x0100;  // 1.00

namespace Type_Note {

// ---- Tests and parts of a value

// False for the seven special codes.
constexpr bool EstNoteNumerique(TypeNote ANote) { return ANote < cNoteNonRendu; }
// False for -1 and -2 only: absent, exempted, not marked, unfit and not
// handed in are entered marks.
constexpr bool EstNoteRenseignee(TypeNote ANote) { return ANote != cNoteNonNotee && ANote != cNoteIndefinie; }
// 0 for a special code, -1 when bit 15 is set, 1 otherwise (zero included).
constexpr int8_t SigneNote(TypeNote ANote) {
  if (!EstNoteNumerique(ANote)) return 0;
  return (ANote & 0x8000) != 0 ? -1 : 1;
}
// The word shifted right by 8 bits: for a short word the whole high byte,
// bit 15 included.
constexpr uint32_t PartieEntiere(uint32_t ANote) { return ANote >> 8; }
// The low byte.
constexpr uint8_t Centiemes(uint32_t ANote) { return static_cast<uint8_t>(ANote & 0xFF); }
// Hundredths + 256 x whole part, kept to 16 bits.
constexpr TypeNote ConstruireNote(uint8_t APartieEntiere, uint8_t ACentiemes) {
  return static_cast<TypeNote>(ACentiemes + 256u * APartieEntiere);
}
// Hundredths + 256 x whole part, 32 bits.
constexpr TypeLongNote ConstruireLongNote(uint32_t APartieEntiere, uint8_t ACentiemes) {
  return ACentiemes + 256u * APartieEntiere;
}
// The word with bit 15 set, with bit 15 cleared.
constexpr TypeNote NoteNegative(TypeNote ANote) { return static_cast<TypeNote>(ANote | 0x8000); }
constexpr TypeNote ValeurAbsolue(TypeNote ANote) { return static_cast<TypeNote>(ANote & 0x7FFF); }

// ---- Arithmetic on non-negative values (exact integer work)

// The sum, with a carry at 100 hundredths; short operands are zero-extended.
TypeLongNote AjouterNotes(TypeNote ANote1, TypeNote ANote2);
TypeLongNote AjouterNotes(TypeLongNote ANote1, TypeLongNote ANote2);
// The absolute difference; the short form keeps the low 16 bits.
TypeNote EcartNotes(TypeNote ANote1, TypeNote ANote2);
TypeLongNote EcartNotes(TypeLongNote ANote1, TypeLongNote ANote2);
// A x B, truncated toward zero to the hundredth (B's whole part is its high
// byte).
TypeLongNote MultiplierNotes(TypeLongNote ANote1, TypeNote ANote2);
// Both words read without sign, multiplied in floating point.
TypeLongNote MultiplierNotesEnReel(TypeNote ANote1, TypeNote ANote2);
// A / N rounded to the nearest hundredth (a half up); cNoteIndefinie for
// N = 0, A itself for N = 1.
TypeLongNote DiviserNoteParEntier(TypeLongNote ANote, uint16_t ADiviseur);
// A / B rounded to the nearest hundredth; cNoteIndefinie for B = 0.
TypeLongNote DiviserNotes(TypeLongNote ANote1, TypeLongNote ANote2);

// ---- Conversions (truncation to the hundredth, 0.01 hundredth of slack)

// 0 for a special code.
double NoteEnReel(TypeNote ANote);
TypeNote ReelEnNote(double AValeur);
double LongNoteEnReel(TypeLongNote ANote);
// A negative value gives the short form of that value (low 16 bits, bit 15
// set).
TypeLongNote ReelEnLongNote(double AValeur);
// Coefficients and scales: high byte + low byte / 100, no sign, no code.
double NoteEnReelSansSigne(TypeNote ANote);
TypeNote ReelEnNoteSansSigne(double AValeur);
TypeLongNote ReelEnLongNoteSansSigne(double AValeur);
// The word read without sign as text ("0.00" or "0" picture, rounded to
// that precision) with the program's decimal separator; empty for -1 and -2.
Chaine NoteEnChaine(TypeNote ANote, bool AAvecDecimales);

// ---- Roundings of non-negative marks (the mark is replaced)

void ArrondirDemiPointSuperieur(TypeNote& ANote);
void ArrondirPointSuperieur(TypeNote& ANote);
void ArrondirDixiemePointSuperieur(TypeNote& ANote);
void ArrondirDemiPointLePlusProche(TypeNote& ANote);
void ArrondirPointLePlusProche(TypeNote& ANote);
void ArrondirDixiemePointLePlusProche(TypeNote& ANote);
void ArrondirLongNoteDemiPointLePlusProche(TypeLongNote& ANote);
// The rounding of AArrondi; PasDArrondi leaves the mark unchanged.
void Arrondir(TypeNote& ANote, Type_Arrondi::TypeArrondi AArrondi);

}  // namespace Type_Note

using TypeTableauNotes = TDynArray<TypeNote>;
// Coefficients and scales, in the mark format read without sign.
using TypeTableauCoefficients = TDynArray<uint16_t>;
using TypeTableauFacultatifs = TDynArray<Boolean>;
using TypeTableauRamenerSur20 = TDynArray<Boolean>;

// The marks handed to an average, with their coefficients, scales and
// flags. Slots 1 to NombreTotalNotes are in use (positions are 1-based); the
// seven arrays always have NombreMaxNotes slots. The averages append marks
// (5 more slots whenever the table is full) and keep the counters; a special
// code has coefficient 0. A table is a value: Copier gives the destination
// arrays of its own, and the reading operations change nothing.
struct TypeTableauDeNotes {
  TypeTableauNotes FTableNotes;
  TypeTableauCoefficients FTableCoefficients;
  TypeTableauCoefficients FTableBaremes;
  TypeTableauFacultatifs FTableFacultatifsBonus;
  TypeTableauFacultatifs FTableFacultatifsNotes;
  TypeTableauFacultatifs FTableSiSuperieuresA10;
  TypeTableauRamenerSur20 FTableRamenerSur20;
  uint16_t NombreMaxNotes = 0;
  // Numeric marks that are neither bonus nor optional.
  uint16_t NombreNotes = 0;
  uint16_t NombreNotesFacultativesBonus = 0;
  uint16_t NombreNotesFacultativesNotes = 0;
  // Marks, numeric or not, whose scale is not the default scale.
  uint16_t NombreNotesSurBaremeAutreQue20 = 0;
  uint16_t NombreTotalNotes = 0;

  // Every array to length 0, capacity and counters to 0.
  void Initialiser();
  // Every field cleared, then 5 empty slots.
  void Reinitialiser();
  // Resizes the seven arrays to AN slots, keeping the first entries; new
  // slots hold 0 and False.
  void SetNombreMaxNotes(uint16_t AN);
  // The arrays have no slot.
  bool EstVide() const;
  static void Copier(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination);

  // Position 1 to NombreMaxNotes; another position is a caller's error
  // (checked by an assertion).
  TypeNote Note(int32_t APosition) const;
  void SetNote(int32_t APosition, TypeNote AValeur);
  uint16_t Coefficient(int32_t APosition) const;
  void SetCoefficient(int32_t APosition, uint16_t AValeur);
  uint16_t Bareme(int32_t APosition) const;
  void SetBareme(int32_t APosition, uint16_t AValeur);
  bool FacultatifBonus(int32_t APosition) const;
  void SetFacultatifBonus(int32_t APosition, bool AValeur);
  bool FacultatifNote(int32_t APosition) const;
  void SetFacultatifNote(int32_t APosition, bool AValeur);
  bool SiSuperieureA10(int32_t APosition) const;
  void SetSiSuperieureA10(int32_t APosition, bool AValeur);
  bool RamenerSur20(int32_t APosition) const;
  void SetRamenerSur20(int32_t APosition, bool AValeur);

  // The coefficients of the numeric marks; bonus marks count only in a
  // table without ordinary and optional marks.
  static TypeLongNote SommeCoefficients(const TypeTableauDeNotes& ATableau);
  // Multiplies the coefficient of the highest mark by ACoefficientNoteHaute,
  // then that of the lowest mark (searched afterwards) by
  // ACoefficientNoteBasse; a factor of 1.00 changes nothing; nothing at all
  // without ordinary marks.
  static void AppliquerCoefficientsNotesHauteEtBasse(TypeTableauDeNotes& ATableau, TypeNote ACoefficientNoteHaute,
                                                     TypeNote ACoefficientNoteBasse);
  // The position of the highest or lowest mark, -1 when none.
  static int32_t IndiceNoteHaute(const TypeTableauDeNotes& ATableau);
  static int32_t IndiceNoteBasse(const TypeTableauDeNotes& ATableau);
  // 1 for the best; equal marks share a rank; 0 for a special code.
  static int32_t RangDeNote(TypeNote ANote, TypeNote ABareme, const TypeTableauDeNotes& ATableau);
};
