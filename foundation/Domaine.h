#pragma once
// TypeDomaine: the set of school weeks (1 to 52) of everything that happens
// only in some weeks of the year. Its 8-byte image, read as one little-endian
// 64-bit integer, has week n at bit n (bit 0 and bits 53 to 63 carry no week);
// that image is the stored and serialised form of a week set everywhere.
//
// Every operation that combines sets cuts its result to weeks 1 to 52
// (DomaineComplet), and equality looks at weeks 1 to 52 only; Inclure alone
// may set the bits of weeks 53 to 55, which the image then shows.
//
// Several orders of week sets coexist and each consumer keeps its own; those
// of this unit and of TMethodesDomaine are:
// - TComparerDomaine::ComparerDomaines (stored fields, sorting by field): the
//   images cut to weeks 1 to 52 compared as integers;
// - TComparerDomaine::ComparerDomainesCompat: the first week, from 1 upwards,
//   held by one set only puts that set first;
// - TMethodesDomaine::PlusTardQue: the whole images as signed integers.
//
// The type information TypeInfo_TypeDomaine names the comparer
// (ComparerDomaines), the serializer (the image as an Int64) and the text
// form ("[1,2,5]") of week-set fields.
//
// Byte layout (little-endian image): FSemaines = bytes 0..6, FEmpty = byte 7
// (always 0 in the sets the program builds). Weeks 1, 2, 3 and 5:
// image 0x000000000000002E, bytes 2E 00 00 00 00 00 00 00.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "foundation/DefautsParType.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

static_assert(std::endian::native == std::endian::little, "the week-set image is little-endian");

// A school week, 1 to 52.
using TypeIntervalleDomaineHebdomadaire = uint8_t;
// A month of the school year, 1 to 13.
using TypeIntervalleDomaineMensuel = uint8_t;

// The weeks 1 to 52, 7 bytes: week n is bit n mod 8 of byte n div 8.
struct TypeDomaineHebdomadaire {
  uint8_t Octets[7] = {};
};
static_assert(sizeof(TypeDomaineHebdomadaire) == 7);

struct TypeDomaine {
  TypeDomaineHebdomadaire FSemaines;
  uint8_t FEmpty = 0;

  constexpr TypeDomaine() = default;
  // The 7 bytes copied, FEmpty set to 0.
  constexpr TypeDomaine(const TypeDomaineHebdomadaire& ASemaines) : FSemaines(ASemaines) {}

  // The set whose 8-byte image is AImage, unchanged.
  static constexpr TypeDomaine DepuisImage(uint64_t AImage) {
    TypeDomaine domaine;
    for (int i = 0; i < 7; ++i) domaine.FSemaines.Octets[i] = uint8_t(AImage >> (8 * i));
    domaine.FEmpty = uint8_t(AImage >> 56);
    return domaine;
  }
  constexpr uint64_t Image() const {
    uint64_t image = uint64_t(FEmpty) << 56;
    for (int i = 0; i < 7; ++i) image |= uint64_t(FSemaines.Octets[i]) << (8 * i);
    return image;
  }

  // Equal on weeks 1 to 52.
  friend bool operator==(const TypeDomaine& A, const TypeDomaine& B);
  // Union, intersection and difference, cut to weeks 1 to 52.
  friend TypeDomaine operator+(const TypeDomaine& A, const TypeDomaine& B);
  friend TypeDomaine operator*(const TypeDomaine& A, const TypeDomaine& B);
  friend TypeDomaine operator-(const TypeDomaine& A, const TypeDomaine& B);
  // Whether the two share a week of 1 to 52.
  friend bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B);

  // Whether the bit of ASemaine (0 to 55) is set; larger numbers are never in.
  bool Contient(uint32_t ASemaine) const;
  // Sets the bit of ASemaine when it is at most 55, weeks 53 to 55 included;
  // larger values are ignored.
  void Inclure(uint8_t ASemaine);
  // Adds the weeks ADebut to AFin that lie in 1 to 52; nothing when AFin is
  // below ADebut.
  void InclurePlage(uint8_t ADebut, uint8_t AFin);
  // Member weeks among 1 to 52.
  int32_t NombreSemaines() const;
  // The smallest member among 1 to 55, 0 when none.
  uint32_t PremiereSemaine() const;
  // The largest member among 1 to 52, 0 when none.
  uint32_t DerniereSemaine() const;
  // The first run of consecutive members; AEstContinu when the set, on weeks
  // 1 to 52, is that run. The empty set gives 0, 0, false.
  void PremierePlage(uint32_t& ADebut, uint32_t& AFin, bool& AEstContinu) const;
  // The short text form: weeks and runs between brackets, "[1..3,5,10..12]";
  // the empty set gives "[]".
  Chaine VersChaineCourte() const;
  // Reads the short form into the set, emptied first. False for a text that
  // is not bracketed or at the first item that is not a week 1 to 52 or a
  // range of them; the weeks read before that item stay.
  bool DepuisChaineCourte(ChaineVue AChaine);
};
static_assert(sizeof(TypeDomaine) == 8);
static_assert(offsetof(TypeDomaine, FSemaines) == 0);
static_assert(offsetof(TypeDomaine, FEmpty) == 7);

inline constexpr TypeDomaine DomaineVide{};
// Weeks 1 to 52: FE FF FF FF FF FF 1F 00.
inline constexpr TypeDomaine DomaineComplet = TypeDomaine::DepuisImage(0x001FFFFFFFFFFFFEull);

// The months of the school year (1 to 13), 2 bytes: month m is bit m mod 8 of
// byte m div 8.
struct TypeDomaineMensuel {
  uint8_t Octets[2] = {};

  bool Contient(uint32_t AMois) const;
  // Months outside 1 to 13 are ignored.
  void Inclure(uint32_t AMois);
};
static_assert(sizeof(TypeDomaineMensuel) == 2);

// The declarations that give week-set fields of row records their comparer,
// serializer and text form (DefautsParType.h), attached to TypeInfo_TypeDomaine.

// The comparisons of week sets used by stored fields and sorting by field.
// The field comparer is ComparerDomaines.
class TComparerDomaine final : public TComparerDecl {
  MK_CLASSE(TComparerDomaine);

 public:
  // The sets cut to weeks 1 to 52, their images compared as integers: -1, 0
  // or 1. The set whose highest differing week is a member comes after.
  static int32_t ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B);
  // 0 when equal on weeks 1 to 52; otherwise the first week, from 1 upwards,
  // that belongs to one set only decides: -1 when it is A's, 1 when it is B's.
  static int32_t ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B);
  TComparateur_ GetComparateur() const override;
};

// A week set through a formatter: its 8-byte image, unchanged, as one Int64
// (weeks 1, 2, 3 and 5: 2E 00 00 00 00 00 00 00).
class TSerializerDomaine final : public TSerializerDecl {
  MK_CLASSE(TSerializerDomaine);

 public:
  // mSerialise writes the image, mDeserialise reads it into AContenu (left as
  // it was when the read fails); answers the formatter's count, 0 for any
  // other mode.
  static int32_t SerialiserDomaine(TypeModeSerialisation AMode, TypeDomaine& AContenu,
                                   IFormatterTypesSimples* AFormatter);
  TSerialiseur_ GetSerialiseur() const override;
};

// The generic text of a week set value: the member weeks (1 to 52) in
// increasing order between brackets, separated by ",": "[1,2,5]". Nothing
// is read back from it (FromStrinRepr answers False).
class TStringReprDomaine final : public TStringReprDecl {
  MK_CLASSE(TStringReprDomaine);

 public:
  void ToStringRepr(const void* AContenu, Chaine& AText) const override;
};

// A week of the set, 1 to 52, held in one byte.
inline constexpr TTypeInfo TypeInfo_TypeIntervalleDomaineHebdomadaire{
    .Kind = tkInteger, .Nom = u"TypeIntervalleDomaineHebdomadaire", .Taille = 1, .TypeOrdinal = otUByte,
    .Min = 1, .Max = 52};
// The set of weeks 1 to 52 in 7 bytes (bytes 0 to 6 for elements 0 to 55).
inline constexpr TTypeInfo TypeInfo_TypeDomaineHebdomadaire{
    .Kind = tkSet, .Nom = u"TypeDomaineHebdomadaire", .Taille = sizeof(TypeDomaineHebdomadaire),
    .TypeOrdinal = otUByte, .Min = 1, .Max = 52, .TypeElement = &TypeInfo_TypeIntervalleDomaineHebdomadaire};
inline constexpr TChampTypeInfo TypeDomaine_ChampsTypeInfo[] = {
    MK_CHAMP(TypeDomaine, FSemaines, &TypeInfo_TypeDomaineHebdomadaire),
    MK_CHAMP(TypeDomaine, FEmpty, &TypeInfo_Byte)};
inline constexpr TAttributType TypeDomaine_Attributs[] = {AttributDefaultComparer<TComparerDomaine>(),
                                                          AttributDefaultSerializer<TSerializerDomaine>(),
                                                          AttributDefaultStringRepr<TStringReprDomaine>()};
inline constexpr TTypeInfo TypeInfo_TypeDomaine =
    AvecAttributs(TypeInfoRecord<TypeDomaine>(u"TypeDomaine", TypeDomaine_ChampsTypeInfo), TypeDomaine_Attributs);
