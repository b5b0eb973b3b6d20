#pragma once
// Fixed-length short strings: texts kept inside row records in fields of a
// fixed size, so that a record can be copied, compared and stored as a
// block. A wide short string of capacity N holds a 16-bit length and N UTF-16
// code units (2 + 2N bytes); a single-byte one holds an 8-bit length and N
// characters of code page 1252 (1 + N bytes). Characters past the length are
// zero.
//
// Storing never fails: a longer text is cut to the capacity (a single-byte
// store first turns characters that code page 1252 lacks into '?'). Reading
// as text raises Exception "Une chaîne courte de taille %0:d ne peut être
// traitée en tant que TypeChaineCourte%1:d" ("... ANSI ... %1:dAnsi") when the
// stored length exceeds the capacity (a damaged record, or one read with the
// wrong type). Comparers and text forms, which must not fail, read at most
// the capacity.
//
// Through a formatter a short string is a plain string (the capacity does
// not appear); a string read is cut to the capacity.
//
// Each capacity's type information carries its comparer, serializer and text
// form (the single-byte capacities 32 and 200 excepted), so that the
// registries of InfosGlobales.h give them to the fields of that type.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/ComparateurSerialiseur.h"
#include "foundation/DefautsParType.h"
#include "platform/TypeInfo.h"

namespace ChaineCourte {

// AContenu is the address of a short string of capacity N.
Chaine ChaineCourteEnChaine(const void* AContenu, int32_t N);
void ChaineEnChaineCourte(void* AContenu, ChaineVue ATexte, int32_t N);
Chaine ChaineCourteAnsiEnChaine(const void* AContenu, int32_t N);
void ChaineEnChaineCourteAnsi(void* AContenu, ChaineVue ATexte, int32_t N);

// AMode false writes the text (raising as ChaineCourteEnChaine does), true
// reads a string and stores it cut to N. Answers the formatter's count; after
// a failed read the short string is unchanged.
int32_t SerialiserChaineCourte(int32_t N, bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
int32_t SerialiserChaineCourteAnsi(int32_t N, bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);

// Both texts, each read up to its own length but never past N, compared in
// French ignoring case: -1, 0 or 1.
int32_t ComparerChaineCourte(const void* A, const void* B, int32_t N);
int32_t ComparerChaineCourteAnsi(const void* A, const void* B, int32_t N);

}  // namespace ChaineCourte

// TypeChaineCourteN<N> is the record TypeChaineCourte<N> (aliases below).
// Value-initialised, it is the empty text.
template <int32_t N>
struct TypeChaineCourteN {
  uint16_t FLongueur = 0;
  Char FCaracteres[N] = {};

  TypeChaineCourteN() = default;
  TypeChaineCourteN(ChaineVue ATexte) { ChaineCourte::ChaineEnChaineCourte(this, ATexte, N); }
  TypeChaineCourteN(const Chaine& ATexte) : TypeChaineCourteN(ChaineVue(ATexte)) {}
  TypeChaineCourteN(const char16_t* ATexte) : TypeChaineCourteN(ChaineVue(ATexte)) {}
  // From the characters of a length-prefixed single-byte string (code page
  // 1252), as the oldest stored formats keep them.
  static TypeChaineCourteN DepuisChainePrefixee(std::string_view ACaracteres) {
    return TypeChaineCourteN(ChaineVue(DepuisAnsi(ACaracteres)));
  }

  Chaine EnChaine() const { return ChaineCourte::ChaineCourteEnChaine(this, N); }
  operator Chaine() const { return EnChaine(); }
  // Exact, case-sensitive.
  bool operator==(ChaineVue ATexte) const { return EnChaine() == ATexte; }
};

template <int32_t N>
struct TypeChaineCourteNAnsi {
  uint8_t FLongueur = 0;
  char FCaracteres[N] = {};

  TypeChaineCourteNAnsi() = default;
  TypeChaineCourteNAnsi(ChaineVue ATexte) { ChaineCourte::ChaineEnChaineCourteAnsi(this, ATexte, N); }
  TypeChaineCourteNAnsi(const Chaine& ATexte) : TypeChaineCourteNAnsi(ChaineVue(ATexte)) {}
  TypeChaineCourteNAnsi(const char16_t* ATexte) : TypeChaineCourteNAnsi(ChaineVue(ATexte)) {}

  Chaine EnChaine() const { return ChaineCourte::ChaineCourteAnsiEnChaine(this, N); }
  operator Chaine() const { return EnChaine(); }
  bool operator==(ChaineVue ATexte) const { return EnChaine() == ATexte; }
};

// The comparer, serializer and text form of each capacity, which its type
// information declares (DefautsParType.h) so that the field descriptions of
// row records find them. They are one class per capacity because a damaged
// length must never make them read or write past the field.

// Case-insensitive, in French (ChaineCourte::ComparerChaineCourte over N).
template <int32_t N>
class TComparerChaineCourte final : public TComparerDecl {
 public:
  ~TComparerChaineCourte() override;
  static int32_t ComparerChaineCourte(const void* A, const void* B) {
    return ChaineCourte::ComparerChaineCourte(A, B, N);
  }
  TComparateur_ GetComparateur() const override { return &ComparerChaineCourte; }
};

template <int32_t N>
class TComparerChaineCourteAnsi final : public TComparerDecl {
 public:
  ~TComparerChaineCourteAnsi() override;
  static int32_t ComparerChaineCourteAnsi(const void* A, const void* B) {
    return ChaineCourte::ComparerChaineCourteAnsi(A, B, N);
  }
  TComparateur_ GetComparateur() const override { return &ComparerChaineCourteAnsi; }
};

// The common base of the serializers of every capacity.
class TAuxSerializerChaineCourte : public TSerializerDecl {
  MK_CLASSE(TAuxSerializerChaineCourte);
};

template <int32_t N>
class TSerializerChaineCourte final : public TAuxSerializerChaineCourte {
 public:
  ~TSerializerChaineCourte() override;
  static int32_t SerialiserChaineCourte(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    return ChaineCourte::SerialiserChaineCourte(N, AMode, AContenu, AFormatter);
  }
  TSerialiseur_ GetSerialiseur() const override { return &SerialiserChaineCourte; }
};

template <int32_t N>
class TSerializerChaineCourteAnsi final : public TAuxSerializerChaineCourte {
 public:
  ~TSerializerChaineCourteAnsi() override;
  static int32_t SerialiserChaineCourteAnsi(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    return ChaineCourte::SerialiserChaineCourteAnsi(N, AMode, AContenu, AFormatter);
  }
  TSerialiseur_ GetSerialiseur() const override { return &SerialiserChaineCourteAnsi; }
};

// Text forms, for dumps and text formatters: the text (up to its length,
// never past the capacity, never raising); storing from a text cuts it to
// the capacity and succeeds. A capacity's class gives only its capacity.
class TAuxStringReprChaineCourte : public TStringReprDecl {
  MK_CLASSE(TAuxStringReprChaineCourte);

 public:
  void ToStringRepr(const void* AContenu, Chaine& AText) const override;
  bool FromStrinRepr(void* AContenu, const Chaine& ARepr) const override;
  static Chaine ToStringRepr(const void* AContenu, int32_t N);
  static bool FromStrinReprTaille(int32_t N, void* AContenu, ChaineVue ARepr);

 protected:
  virtual int32_t Capacite() const = 0;
};

class TAuxStringReprChaineCourteAnsi : public TStringReprDecl {
  MK_CLASSE(TAuxStringReprChaineCourteAnsi);

 public:
  void ToStringRepr(const void* AContenu, Chaine& AText) const override;
  bool FromStrinRepr(void* AContenu, const Chaine& ARepr) const override;
  static Chaine ToStringRepr(const void* AContenu, int32_t N);
  static bool FromStrinReprTaille(int32_t N, void* AContenu, ChaineVue ARepr);

 protected:
  virtual int32_t Capacite() const = 0;
};

template <int32_t N>
class TStringReprChaineCourte final : public TAuxStringReprChaineCourte {
 public:
  ~TStringReprChaineCourte() override;

 protected:
  int32_t Capacite() const override { return N; }
};

template <int32_t N>
class TStringReprChaineCourteAnsi final : public TAuxStringReprChaineCourteAnsi {
 public:
  ~TStringReprChaineCourteAnsi() override;

 protected:
  int32_t Capacite() const override { return N; }
};

// The attributes of each capacity's type information.
template <int32_t N>
inline constexpr TAttributType AttributsChaineCourte[] = {
    AttributDefaultComparer<TComparerChaineCourte<N>>(), AttributDefaultSerializer<TSerializerChaineCourte<N>>(),
    AttributDefaultStringRepr<TStringReprChaineCourte<N>>()};

template <int32_t N>
inline constexpr TAttributType AttributsChaineCourteAnsi[] = {
    AttributDefaultComparer<TComparerChaineCourteAnsi<N>>(),
    AttributDefaultSerializer<TSerializerChaineCourteAnsi<N>>(),
    AttributDefaultStringRepr<TStringReprChaineCourteAnsi<N>>()};

// Each capacity: its record name, its layout checked, its type information
// with the attributes that give it its comparer, serializer and text form.
#define MK_CHAINE_COURTE(N)                                                                                \
  extern template class TComparerChaineCourte<N>;                                                          \
  extern template class TSerializerChaineCourte<N>;                                                        \
  extern template class TStringReprChaineCourte<N>;                                                        \
  using TypeChaineCourte##N = TypeChaineCourteN<N>;                                                        \
  static_assert(sizeof(TypeChaineCourte##N) == 2 + 2 * (N) && offsetof(TypeChaineCourte##N, FLongueur) == 0 && \
                offsetof(TypeChaineCourte##N, FCaracteres) == 2);                                          \
  inline constexpr TTypeInfo TypeInfo_TypeChaineCourte##N##_Caracteres =                                   \
      TypeInfoTableauStatique<Char[N]>(u"array[0.." #N "-1] of Char", &TypeInfo_Char, nullptr);           \
  inline constexpr TChampTypeInfo TypeChaineCourte##N##_ChampsTypeInfo[] = {                               \
      MK_CHAMP(TypeChaineCourte##N, FLongueur, &TypeInfo_Word),                                            \
      MK_CHAMP(TypeChaineCourte##N, FCaracteres, &TypeInfo_TypeChaineCourte##N##_Caracteres)};             \
  inline constexpr TTypeInfo TypeInfo_TypeChaineCourte##N = AvecAttributs(                                 \
      TypeInfoRecord<TypeChaineCourte##N>(u"TypeChaineCourte" #N, TypeChaineCourte##N##_ChampsTypeInfo),   \
      AttributsChaineCourte<N>)

#define MK_CHAINE_COURTE_ANSI_RECORD(N)                                                                      \
  using TypeChaineCourte##N##Ansi = TypeChaineCourteNAnsi<N>;                                               \
  static_assert(sizeof(TypeChaineCourte##N##Ansi) == 1 + (N) &&                                             \
                offsetof(TypeChaineCourte##N##Ansi, FLongueur) == 0 &&                                      \
                offsetof(TypeChaineCourte##N##Ansi, FCaracteres) == 1);                                     \
  inline constexpr TTypeInfo TypeInfo_TypeChaineCourte##N##Ansi_Caracteres =                                \
      TypeInfoTableauStatique<char[N]>(u"array[0.." #N "-1] of AnsiChar", &TypeInfo_AnsiChar, nullptr);    \
  inline constexpr TChampTypeInfo TypeChaineCourte##N##Ansi_ChampsTypeInfo[] = {                            \
      MK_CHAMP(TypeChaineCourte##N##Ansi, FLongueur, &TypeInfo_Byte),                                       \
      MK_CHAMP(TypeChaineCourte##N##Ansi, FCaracteres, &TypeInfo_TypeChaineCourte##N##Ansi_Caracteres)}

#define MK_CHAINE_COURTE_ANSI(N)                                                                    \
  extern template class TComparerChaineCourteAnsi<N>;                                               \
  extern template class TSerializerChaineCourteAnsi<N>;                                             \
  extern template class TStringReprChaineCourteAnsi<N>;                                             \
  MK_CHAINE_COURTE_ANSI_RECORD(N);                                                                  \
  inline constexpr TTypeInfo TypeInfo_TypeChaineCourte##N##Ansi =                                   \
      AvecAttributs(TypeInfoRecord<TypeChaineCourte##N##Ansi>(u"TypeChaineCourte" #N "Ansi",        \
                                                              TypeChaineCourte##N##Ansi_ChampsTypeInfo), \
                    AttributsChaineCourteAnsi<N>)

// The single-byte capacities 32 and 200 declare no behaviour of their own:
// fields of these types have no comparer, serializer or text form from the
// registries.
#define MK_CHAINE_COURTE_ANSI_SANS_DECLARATIONS(N)                                                  \
  MK_CHAINE_COURTE_ANSI_RECORD(N);                                                                  \
  inline constexpr TTypeInfo TypeInfo_TypeChaineCourte##N##Ansi = TypeInfoRecord<TypeChaineCourte##N##Ansi>( \
      u"TypeChaineCourte" #N "Ansi", TypeChaineCourte##N##Ansi_ChampsTypeInfo)

MK_CHAINE_COURTE(1);
MK_CHAINE_COURTE(2);
MK_CHAINE_COURTE(3);
MK_CHAINE_COURTE(4);
MK_CHAINE_COURTE(5);
MK_CHAINE_COURTE(6);
MK_CHAINE_COURTE(8);
MK_CHAINE_COURTE(10);
MK_CHAINE_COURTE(11);
MK_CHAINE_COURTE(12);
MK_CHAINE_COURTE(13);
MK_CHAINE_COURTE(15);
MK_CHAINE_COURTE(16);
MK_CHAINE_COURTE(20);
MK_CHAINE_COURTE(25);
MK_CHAINE_COURTE(28);
MK_CHAINE_COURTE(30);
MK_CHAINE_COURTE(32);
MK_CHAINE_COURTE(40);
MK_CHAINE_COURTE(45);
MK_CHAINE_COURTE(46);
MK_CHAINE_COURTE(50);
MK_CHAINE_COURTE(60);
MK_CHAINE_COURTE(65);
MK_CHAINE_COURTE(80);
MK_CHAINE_COURTE(100);
MK_CHAINE_COURTE(127);
MK_CHAINE_COURTE(128);
MK_CHAINE_COURTE(150);
MK_CHAINE_COURTE(160);
MK_CHAINE_COURTE(200);
MK_CHAINE_COURTE(254);
MK_CHAINE_COURTE(255);

MK_CHAINE_COURTE_ANSI(12);
MK_CHAINE_COURTE_ANSI(20);
MK_CHAINE_COURTE_ANSI(30);
MK_CHAINE_COURTE_ANSI(31);
MK_CHAINE_COURTE_ANSI_SANS_DECLARATIONS(32);
MK_CHAINE_COURTE_ANSI(40);
MK_CHAINE_COURTE_ANSI(50);
MK_CHAINE_COURTE_ANSI(80);
MK_CHAINE_COURTE_ANSI_SANS_DECLARATIONS(200);
MK_CHAINE_COURTE_ANSI(255);

#undef MK_CHAINE_COURTE
#undef MK_CHAINE_COURTE_ANSI
#undef MK_CHAINE_COURTE_ANSI_SANS_DECLARATIONS
#undef MK_CHAINE_COURTE_ANSI_RECORD
