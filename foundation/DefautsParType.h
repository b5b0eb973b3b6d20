#pragma once
// How values of a type compare, go through a formatter and show as text when
// they are fields of row records: the base functions chosen by the kind and
// size of a type, and the declaration classes through which a type declares
// its own behaviour with an attribute of its type information.
//
// A type declares its own behaviour by deriving, for each behaviour, a class
// from one of these bases and listing the matching attribute:
//   TComparerDecl    GetComparateur() const -> TComparateur_
//   TSerializerDecl  GetSerialiseur() const -> TSerialiseur_
//   TStringReprDecl  ToStringRepr(const void* AContenu, Chaine& AText) const,
//                    FromStrinRepr(void* AContenu, const Chaine& ARepr) const -> bool
//   attributes       DefaultComparer, DefaultSerializer, DefaultStringRepr,
//                    built by AttributDefaultComparer<T>(),
//                    AttributDefaultSerializer<T>(), AttributDefaultStringRepr<T>()
// Declaration classes are used as classes only: the "class reference" of one
// is the address of its one constant instance, ClasseDecl<T>, whose virtual
// operations act as the class's operations (the types TClassComparerDecl,
// TClassSerializerDecl, TClassStringReprDecl). Their default construction must
// be a constant expression (no fields, no user constructor).
//
//   class TComparerCode : public TComparerDecl {
//    public:
//     static int32_t ComparerCode(const void* A, const void* B);
//     TComparateur_ GetComparateur() const override { return &ComparerCode; }
//   };
//   inline constexpr TAttributType TypeCode_Attributs[] = {AttributDefaultComparer<TComparerCode>()};
//   inline constexpr TTypeInfo TypeInfo_TypeCode{..., .Attributs = TypeCode_Attributs, .NombreAttributs = 1};
//
// The base functions only read and write their arguments: any thread may call
// them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "foundation/ComparateurSerialiseur.h"
#include "platform/Attribut.h"
#include "platform/TypeInfo.h"

// The address of the one constant instance of a declaration class.
template <class T>
inline constinit const T ClasseDecl{};

// The base comparison functions. Each answers -1, 0 or 1 and reads exactly
// the size of its type at each address.
class TBaseComparer : public TObject {
  MK_CLASSE(TBaseComparer);

 public:
  // One unsigned byte (False before True).
  static int32_t ComparerAnsiChar(const void* A, const void* B);
  static int32_t ComparerBoolean(const void* A, const void* B);
  static int32_t ComparerByte(const void* A, const void* B);
  // Unsigned 16-bit values.
  static int32_t ComparerChar(const void* A, const void* B);
  static int32_t ComparerWord(const void* A, const void* B);
  // Signed 32-bit values.
  static int32_t ComparerInteger(const void* A, const void* B);
  static int32_t ComparerLongInt(const void* A, const void* B);
  static int32_t ComparerCardinal(const void* A, const void* B);
  static int32_t ComparerInt64(const void* A, const void* B);
  // Doubles, exactly.
  static int32_t ComparerDate(const void* A, const void* B);
  static int32_t ComparerDouble(const void* A, const void* B);
  // Doubles with a tolerance: equal when the 8 bytes are identical or when
  // the difference is at most max(min(|a|, |b|) * 1E-12, 1E-12).
  static int32_t ComparerReal(const void* A, const void* B);
  // Two dates by calendar month only (year * 12 + month).
  static int32_t ComparerMois(const void* A, const void* B);
  // Single-byte short strings (a length byte, then the characters in code
  // page 1252), in the French collation: case-sensitive, case-insensitive.
  static int32_t ComparerShortString(const void* A, const void* B);
  static int32_t ComparerShortTexte(const void* A, const void* B);
  // Chaine values, the same way over their whole length.
  static int32_t ComparerString(const void* A, const void* B);
  static int32_t ComparerTexte(const void* A, const void* B);
  // Object references as unsigned addresses.
  static int32_t ComparerTObject(const void* A, const void* B);
  // The 16 bytes of the GUIDs as held in memory, as unsigned bytes.
  static int32_t ComparerTGUID(const void* A, const void* B);
};

// A type's own comparer.
class TComparerDecl : public TBaseComparer {
  MK_CLASSE(TComparerDecl);

 public:
  virtual TComparateur_ GetComparateur() const = 0;
};
using TClassComparerDecl = const TComparerDecl*;

// The base serializers: each calls the formatter's pair of its type, writing
// the value held at AContenu (AMode false) or reading into it (AMode true),
// and answers the formatter's count.
class TBaseSerialiseur : public TObject {
  MK_CLASSE(TBaseSerialiseur);

 public:
  // Boolean (one byte, kept as read).
  static int32_t SerialiserBool(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // Char (16-bit).
  static int32_t SerialiserChar(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserShortInt(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserSmallInt(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserLongInt(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserInt64(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserInteger(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserByte(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserWord(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserLongWord(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserCardinal(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserSingle(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserDouble(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // Extended (held as `long double`).
  static int32_t SerialiserExtended(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserReal(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserTDateTime(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // Chaine; the destination is emptied before reading.
  static int32_t SerialiserString(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // A single-byte short string of capacity 255 (256 bytes), written as a
  // string; the text read is converted to code page 1252 and cut to 255.
  static int32_t SerialiserShortString(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // TClass.
  static int32_t SerialiserTClass(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserGUID(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
};

// A type's own serializer.
class TSerializerDecl : public TBaseSerialiseur {
  MK_CLASSE(TSerializerDecl);

 public:
  virtual TSerialiseur_ GetSerialiseur() const = 0;
};
using TClassSerializerDecl = const TSerializerDecl*;

// A type's own text form, as debug dumps of rows show it.
class TStringReprDecl : public TObject {
  MK_CLASSE(TStringReprDecl);

 public:
  virtual void ToStringRepr(const void* AContenu, Chaine& AText) const = 0;
  // Stores the value that ARepr shows; answers False here (no text can be
  // read back unless a type says how).
  virtual bool FromStrinRepr(void* AContenu, const Chaine& ARepr) const;
};
using TClassStringReprDecl = const TStringReprDecl*;

// The attributes. Each is built, when a registry reads a type's attributes,
// from the declaration class that the attribute's value points to.
class DefaultComparer : public TCustomAttribute {
  MK_CLASSE(DefaultComparer);

 public:
  explicit DefaultComparer(TClassComparerDecl ADeclComparateur);
  TComparateur_ FComparateur_;
};

class DefaultSerializer : public TCustomAttribute {
  MK_CLASSE(DefaultSerializer);

 public:
  explicit DefaultSerializer(TClassSerializerDecl ADeclSerializer);
  TSerialiseur_ FSerialiseur_;
};

class DefaultStringRepr : public TCustomAttribute {
  MK_CLASSE(DefaultStringRepr);

 public:
  explicit DefaultStringRepr(TClassStringReprDecl ADeclStringRepr);
  TClassStringReprDecl FStringRepr_;
};

// The attribute entries of a type's information. The value is the address
// of the declaration class's instance, seen as its base class.
template <class TDecl>
consteval TAttributType AttributDefaultComparer() {
  static_assert(std::is_base_of_v<TComparerDecl, TDecl>, "une classe dérivée de TComparerDecl est attendue");
  return TAttributType{&DefaultComparer::StaticClass, static_cast<TClassComparerDecl>(&ClasseDecl<TDecl>)};
}

template <class TDecl>
consteval TAttributType AttributDefaultSerializer() {
  static_assert(std::is_base_of_v<TSerializerDecl, TDecl>, "une classe dérivée de TSerializerDecl est attendue");
  return TAttributType{&DefaultSerializer::StaticClass, static_cast<TClassSerializerDecl>(&ClasseDecl<TDecl>)};
}

template <class TDecl>
consteval TAttributType AttributDefaultStringRepr() {
  static_assert(std::is_base_of_v<TStringReprDecl, TDecl>, "une classe dérivée de TStringReprDecl est attendue");
  return TAttributType{&DefaultStringRepr::StaticClass, static_cast<TClassStringReprDecl>(&ClasseDecl<TDecl>)};
}

// A type's information with its attribute list, for the types that declare
// their own behaviours:
//   inline constexpr TTypeInfo TypeInfo_TypeCode =
//       AvecAttributs(TypeInfoRecord<TypeCode>(u"TypeCode", TypeCode_Champs), TypeCode_Attributs);
template <size_t N>
consteval TTypeInfo AvecAttributs(TTypeInfo AType, const TAttributType (&AAttributs)[N]) {
  AType.Attributs = AAttributs;
  AType.NombreAttributs = static_cast<int32_t>(N);
  return AType;
}

// The integer kind's serializer for an integer field of ATaille bytes (1, 2
// or 4; null otherwise): SerialiserInteger's 4-byte form whatever the width.
// A field of 1 or 2 bytes is widened on writing (sign-extended when ASigne,
// zero-extended otherwise) and narrowed on reading; a value read that the
// field cannot hold raises EReadError "Valeur hors limites" and leaves the
// field unchanged, rather than keeping its low bits. A 4-byte field takes
// SerialiserInteger itself.
TSerialiseur_ SerialiseurInteger(int32_t ATaille, bool ASigne);

// The behaviours of the short-string kind for a single-byte short string of
// ACapacite characters (ACapacite + 1 bytes; 0 to 255, null otherwise): as
// ComparerShortTexte and SerialiserShortString, but never reading or writing
// past the field, whatever its length byte holds; the text read is cut to
// the capacity and the characters past it are zeroed.
TComparateur_ ComparateurShortTexte(int32_t ACapacite);
TSerialiseur_ SerialiseurShortString(int32_t ACapacite);
