#pragma once
// A stored record version declared once: a list of its fields, one line each
// with the field's C++ type, its name, its type information and how it goes
// to and from the in-memory article. From that list come the struct, its type
// information (what the reader and the writer walk, the same as
// MK_TYPEINFO_RECORD gives), the check of its documented size and, for the
// fields that are plain copies, the conversions. A field cannot be in the
// struct and missing from the type information, or the other way round,
// unless the list says so (NonDecrit, below).
//
//   // Current record, 12 bytes as stored (the text counts 4).
//   #define MK_CHAMPS_TypeNetCivilite(CHAMP)                     \
//     CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
//     CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main) \
//     CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
//   MK_ENREGISTREMENT_STOCKE(TypeNetCivilite, 12);
//
// MK_ENREGISTREMENT_STOCKE(T, N) declares an aligned record written field by
// field; N is its size as the stored formats count it (each text 4 bytes, see
// TailleEnregistrementStocke). MK_ENREGISTREMENT_STOCKE_COMPACT(T, N) declares
// a packed record (no padding, as the older products wrote them raw): N is
// its sizeof, and each field's offset is checked to be the sum of the sizes
// before it, so that the list of types is the layout.
// MK_ENREGISTREMENT_STOCKE_BRUT(T, N) declares an aligned record that an
// older product wrote raw, padding included: N is its sizeof. The list's macro must
// be named MK_CHAMPS_<T>; it may start with another list's macro to share
// fields between versions. A C array field is written as its type
// (`uint8_t[2]`); a type holding a comma needs an alias first. A wrong type
// information (of another size than the C++ type) or a wrong size stops the
// build.
//
// The last column says what the conversions do with the field, always with
// the article field of the same name:
//   Copie     read: article = stored; written: stored = article (a widening
//             or a short string read as text is a copy)
//   Ecriture  written as a copy; read by hand (an enumeration to check)
//   Main      by hand both ways (a reference to translate, a check, a
//             field renamed or computed)
//   Aucune    nothing: padding, or a field the article does not keep
//   NonDecrit in the struct only, left out of the type information: bytes
//             that only a raw record holds (an old writer's alignment), so
//             that the type information stays the one readers of that
//             record always had. Refused in a record written field by
//             field, where such a field would never be stored.
//   Aplati    a record of its own declared list (the field's type), whose
//             fields the type information lists as fields of this record,
//             each at its place in it: stored in line, without the
//             alignment of a separate record. Converted by hand; at most one
//             such field in a record.
// A NonDecrit or Aplati field has no type information of its own: its third
// column is nullptr.
// The mapping's source compiles the copies once, for its article:
//   MK_COPIES_STOCKEES(TypeNetCivilite, TypeCivilite);
// (MK_COPIES_STOCKEES_LECTURE for an older record, read only); the header
// only declares them, so that the files including it do not compile them
// again. CopierChampsDepuisNet / CopierChampsVersNet run them; a hand-written
// conversion calls them and does the rest. A record whose conversions are
// only copies derives its stored table from TNetXiTrvCopie (current record)
// or TNetXiTrvCopieAncien (older, read-only).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "datacore/NetXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/TypeInfo.h"
#include "storage/common/TailleEnregistrementStocke.h"

// What the declaration of T gives besides the struct: its fields' type
// information and the copies (the struct T_Champs, found
// through the declaration ChampsStockesDe(const T*) beside T, so that a record
// may be declared in any namespace).
template <class TStocke>
using TChampsStockes = decltype(ChampsStockesDe(static_cast<const TStocke*>(nullptr)));

// A field's declared type as a member type: lets a C array be written as a
// type in the list.
template <class T>
using TChampStocke = T;

// Offsets of a packed record, every field of its struct (described or
// not): each field right after the one before, and nothing after the last.
template <size_t N>
consteval bool ChampsContigus(const size_t (&AOffsets)[N], const size_t (&ATailles)[N], size_t ATaille) {
  size_t position = 0;
  for (size_t i = 0; i < N; ++i) {
    if (AOffsets[i] != position) return false;
    position += ATailles[i];
  }
  return position == ATaille;
}

template <class TStocke, class TArticle>
void CopierChampsDepuisNet(const TStocke& ANet, TArticle& AArticle) {
  TChampsStockes<TStocke>::DepuisNet(ANet, AArticle);
}

template <class TStocke, class TArticle>
void CopierChampsVersNet(const TArticle& AArticle, TStocke& ANet) {
  TChampsStockes<TStocke>::VersNet(AArticle, ANet);
}

// The stored table of a current record whose conversions are its copies.
template <class TArticle, class TStocke, const TTypeInfo* ATypeStocke>
class TNetXiTrvCopie : public TNetXiTrvType<TArticle, TStocke, ATypeStocke> {
 public:
  using TNetXiTrvType<TArticle, TStocke, ATypeStocke>::TNetXiTrvType;
  void ConvertirDepuisNet(const TStocke& ANet, TArticle& AArticle, IPtr<IResultat>& AErreur, uint8_t) override {
    AErreur.reset();
    CopierChampsDepuisNet(ANet, AArticle);
  }
  void ConvertirVersNet(const TArticle& AArticle, TStocke& ANet, IPtr<IResultat>& AErreur, uint32_t, uint8_t) override {
    AErreur.reset();
    CopierChampsVersNet(AArticle, ANet);
  }
};

// The stored table of an older record, read only, whose reading is its
// copies.
template <class TArticle, class TStocke, const TTypeInfo* ATypeStocke>
class TNetXiTrvCopieAncien : public TNetXiTrvTypeAncien<TArticle, TStocke, ATypeStocke> {
 public:
  using TNetXiTrvTypeAncien<TArticle, TStocke, ATypeStocke>::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TStocke& ANet, TArticle& AArticle, IPtr<IResultat>& AErreur, uint8_t) override {
    AErreur.reset();
    CopierChampsDepuisNet(ANet, AArticle);
  }
};

// ------------------------------------------------ what each line expands to

#define MK_CHAMP_STOCKE_MEMBRE(TYPE, NOM, INFO, CONVERSION) TChampStocke<TYPE> NOM;
#define MK_CHAMP_STOCKE_TYPEINFO(TYPE, NOM, INFO, CONVERSION) MK_CHAMP_STOCKE_TYPEINFO_##CONVERSION(TYPE, NOM, INFO)
#define MK_CHAMP_STOCKE_TYPEINFO_DECRIT(NOM, INFO) \
  ChampTypeInfo<decltype(TEnregistrement::NOM)>(u## #NOM, INFO, offsetof(TEnregistrement, NOM)),
#define MK_CHAMP_STOCKE_TYPEINFO_Copie(TYPE, NOM, INFO) MK_CHAMP_STOCKE_TYPEINFO_DECRIT(NOM, INFO)
#define MK_CHAMP_STOCKE_TYPEINFO_Ecriture(TYPE, NOM, INFO) MK_CHAMP_STOCKE_TYPEINFO_DECRIT(NOM, INFO)
#define MK_CHAMP_STOCKE_TYPEINFO_Main(TYPE, NOM, INFO) MK_CHAMP_STOCKE_TYPEINFO_DECRIT(NOM, INFO)
#define MK_CHAMP_STOCKE_TYPEINFO_Aucune(TYPE, NOM, INFO) MK_CHAMP_STOCKE_TYPEINFO_DECRIT(NOM, INFO)
#define MK_CHAMP_STOCKE_TYPEINFO_NonDecrit(TYPE, NOM, INFO)
// The flattened record's own list, each field offset by the place of the
// record in this one (TAplati and kDecalageAplati, declared before).
#define MK_CHAMP_STOCKE_TYPEINFO_Aplati(TYPE, NOM, INFO) MK_CHAMPS_##TYPE(MK_CHAMP_STOCKE_TYPEINFO_DANS_APLATI)
#define MK_CHAMP_STOCKE_TYPEINFO_DANS_APLATI(TYPE, NOM, INFO, CONVERSION) \
  ChampTypeInfo<decltype(TAplati::NOM)>(u## #NOM, INFO, kDecalageAplati + offsetof(TAplati, NOM)),
#define MK_CHAMP_STOCKE_APLATI(TYPE, NOM, INFO, CONVERSION) MK_CHAMP_STOCKE_APLATI_##CONVERSION(TYPE, NOM)
#define MK_CHAMP_STOCKE_APLATI_Copie(TYPE, NOM)
#define MK_CHAMP_STOCKE_APLATI_Ecriture(TYPE, NOM)
#define MK_CHAMP_STOCKE_APLATI_Main(TYPE, NOM)
#define MK_CHAMP_STOCKE_APLATI_Aucune(TYPE, NOM)
#define MK_CHAMP_STOCKE_APLATI_NonDecrit(TYPE, NOM)
#define MK_CHAMP_STOCKE_APLATI_Aplati(TYPE, NOM) \
  using TAplati = TYPE;                          \
  static constexpr size_t kDecalageAplati = offsetof(TEnregistrement, NOM);
#define MK_CHAMP_STOCKE_NOMBRE_APLATIS(TYPE, NOM, INFO, CONVERSION) +MK_CHAMP_STOCKE_NOMBRE_APLATIS_##CONVERSION
#define MK_CHAMP_STOCKE_NOMBRE_APLATIS_Copie 0
#define MK_CHAMP_STOCKE_NOMBRE_APLATIS_Ecriture 0
#define MK_CHAMP_STOCKE_NOMBRE_APLATIS_Main 0
#define MK_CHAMP_STOCKE_NOMBRE_APLATIS_Aucune 0
#define MK_CHAMP_STOCKE_NOMBRE_APLATIS_NonDecrit 0
#define MK_CHAMP_STOCKE_NOMBRE_APLATIS_Aplati 1
#define MK_CHAMP_STOCKE_TAILLE(TYPE, NOM, INFO, CONVERSION) sizeof(TChampStocke<TYPE>),
#define MK_CHAMP_STOCKE_OFFSET(TYPE, NOM, INFO, CONVERSION) offsetof(TEnregistrement, NOM),
// A conversion other than the six stops the build, naming it.
#define MK_CHAMP_STOCKE_CONVERSION(TYPE, NOM, INFO, CONVERSION) &&MK_CHAMP_STOCKE_CONVERSION_##CONVERSION
#define MK_CHAMP_STOCKE_CONVERSION_Copie true
#define MK_CHAMP_STOCKE_CONVERSION_Ecriture true
#define MK_CHAMP_STOCKE_CONVERSION_Main true
#define MK_CHAMP_STOCKE_CONVERSION_Aucune true
#define MK_CHAMP_STOCKE_CONVERSION_NonDecrit true
#define MK_CHAMP_STOCKE_CONVERSION_Aplati true
// Whether the field is in the type information.
#define MK_CHAMP_STOCKE_DECRIT(TYPE, NOM, INFO, CONVERSION) &&MK_CHAMP_STOCKE_DECRIT_##CONVERSION
#define MK_CHAMP_STOCKE_DECRIT_Copie true
#define MK_CHAMP_STOCKE_DECRIT_Ecriture true
#define MK_CHAMP_STOCKE_DECRIT_Main true
#define MK_CHAMP_STOCKE_DECRIT_Aucune true
#define MK_CHAMP_STOCKE_DECRIT_NonDecrit false
#define MK_CHAMP_STOCKE_DECRIT_Aplati true

// The copies: plain assignments in an aligned record; a field of a packed
// record may sit at any offset, its value is moved as bytes (only trivially
// copyable values live in packed records).
#define MK_CHAMP_STOCKE_DEPUIS(TYPE, NOM, INFO, CONVERSION) MK_CHAMP_STOCKE_DEPUIS_##CONVERSION(NOM)
#define MK_CHAMP_STOCKE_VERS(TYPE, NOM, INFO, CONVERSION) MK_CHAMP_STOCKE_VERS_##CONVERSION(NOM)
#define MK_CHAMP_STOCKE_DEPUIS_Copie(NOM)                                                                  \
  if constexpr (kCompact)                                                                                  \
    AArticle.NOM = LireNonAligne<decltype(TEnregistrement::NOM)>(reinterpret_cast<const uint8_t*>(&ANet) + \
                                                                 offsetof(TEnregistrement, NOM));          \
  else                                                                                                     \
    AArticle.NOM = ANet.NOM;
#define MK_CHAMP_STOCKE_DEPUIS_Ecriture(NOM)
#define MK_CHAMP_STOCKE_DEPUIS_Main(NOM)
#define MK_CHAMP_STOCKE_DEPUIS_Aucune(NOM)
#define MK_CHAMP_STOCKE_DEPUIS_NonDecrit(NOM)
#define MK_CHAMP_STOCKE_DEPUIS_Aplati(NOM)
#define MK_CHAMP_STOCKE_VERS_Copie(NOM)                                                                       \
  if constexpr (kCompact) {                                                                                   \
    const decltype(TEnregistrement::NOM) valeur = AArticle.NOM;                                               \
    std::memcpy(reinterpret_cast<uint8_t*>(&ANet) + offsetof(TEnregistrement, NOM), &valeur, sizeof(valeur)); \
  } else {                                                                                                    \
    ANet.NOM = AArticle.NOM;                                                                                  \
  }
#define MK_CHAMP_STOCKE_VERS_Ecriture(NOM) MK_CHAMP_STOCKE_VERS_Copie(NOM)
#define MK_CHAMP_STOCKE_VERS_Main(NOM)
#define MK_CHAMP_STOCKE_VERS_Aucune(NOM)
#define MK_CHAMP_STOCKE_VERS_NonDecrit(NOM)
#define MK_CHAMP_STOCKE_VERS_Aplati(NOM)

// The type information of T, once its struct is complete, and the
// declaration of its copies (defined by MK_COPIES_STOCKEES in one source).
// clang-format off
#define MK_CHAMPS_STOCKES_DESCRIPTION(T, COMPACT)                                         \
  struct T##_Champs {                                                                     \
    using TEnregistrement = T;                                                            \
    static constexpr bool kCompact = COMPACT;                                             \
    static_assert(true MK_CHAMPS_##T(MK_CHAMP_STOCKE_CONVERSION), "conversions of " #T);  \
    static_assert((0 MK_CHAMPS_##T(MK_CHAMP_STOCKE_NOMBRE_APLATIS)) <= 1,                 \
                  "the stored record " #T " flattens more than one record");              \
    MK_CHAMPS_##T(MK_CHAMP_STOCKE_APLATI)                                                 \
    static constexpr TChampTypeInfo Champs[] = {MK_CHAMPS_##T(MK_CHAMP_STOCKE_TYPEINFO)}; \
    static constexpr bool kToutDecrit = true MK_CHAMPS_##T(MK_CHAMP_STOCKE_DECRIT);       \
    static constexpr size_t Offsets[] = {MK_CHAMPS_##T(MK_CHAMP_STOCKE_OFFSET)};          \
    static constexpr size_t Tailles[] = {MK_CHAMPS_##T(MK_CHAMP_STOCKE_TAILLE)};          \
    template <class TArticle>                                                             \
    static void DepuisNet(const T& ANet, TArticle& AArticle);                             \
    template <class TArticle>                                                             \
    static void VersNet(const TArticle& AArticle, T& ANet);                               \
  };                                                                                      \
  T##_Champs ChampsStockesDe(const T*);                                                   \
  inline constexpr const auto& T##_ChampsTypeInfo = T##_Champs::Champs;                   \
  inline constexpr TTypeInfo TypeInfo_##T = TypeInfoRecord<T>(u## #T, T##_Champs::Champs)
// clang-format on

// In the mapping's source, once per record whose list has copies: their code
// for the article TARTICLE, read and written (MK_COPIES_STOCKEES) or read
// only, for an older record (MK_COPIES_STOCKEES_LECTURE). Only that source
// compiles them; every other user links to them. The writing is kept out of
// line: inlined into the hand conversion as well, its text assignments were
// optimised twice, a release build of the mappings a fifteenth longer.
#define MK_COPIES_STOCKEES_LECTURE(T, TARTICLE)                                                     \
  template <class TArticle>                                                                         \
  void T##_Champs::DepuisNet([[maybe_unused]] const T& ANet, [[maybe_unused]] TArticle& AArticle) { \
    MK_CHAMPS_##T(MK_CHAMP_STOCKE_DEPUIS)                                                           \
  }                                                                                                 \
  template void T##_Champs::DepuisNet<TARTICLE>(const T&, TARTICLE&)
#define MK_COPIES_STOCKEES(T, TARTICLE)                                                                             \
  MK_COPIES_STOCKEES_LECTURE(T, TARTICLE);                                                                          \
  template <class TArticle>                                                                                         \
  [[gnu::noinline]] void T##_Champs::VersNet([[maybe_unused]] const TArticle& AArticle, [[maybe_unused]] T& ANet) { \
    MK_CHAMPS_##T(MK_CHAMP_STOCKE_VERS)                                                                             \
  }                                                                                                                 \
  template void T##_Champs::VersNet<TARTICLE>(const TARTICLE&, T&)

#define MK_ENREGISTREMENT_STOCKE(T, TAILLE)                                                           \
  struct T {                                                                                          \
    MK_CHAMPS_##T(MK_CHAMP_STOCKE_MEMBRE)                                                             \
  };                                                                                                  \
  MK_CHAMPS_STOCKES_DESCRIPTION(T, false);                                                            \
  static_assert(T##_Champs::kToutDecrit,                                                              \
                "the stored record " #T " is written field by field: every field must be described"); \
  static_assert(TailleEnregistrementStocke(TypeInfo_##T) == (TAILLE),                                 \
                "the stored record " #T " does not have its documented size")

#define MK_ENREGISTREMENT_STOCKE_COMPACT(T, TAILLE)                                                   \
  _Pragma("pack(push, 1)") struct T { MK_CHAMPS_##T(MK_CHAMP_STOCKE_MEMBRE) };                        \
  _Pragma("pack(pop)") MK_CHAMPS_STOCKES_DESCRIPTION(T, true);                                        \
  static_assert(sizeof(T) == (TAILLE), "the stored record " #T " does not have its documented size"); \
  static_assert(ChampsContigus(T##_Champs::Offsets, T##_Champs::Tailles, sizeof(T)),                  \
                "the packed record " #T " has a field away from the end of the one before")

#define MK_ENREGISTREMENT_STOCKE_BRUT(T, TAILLE) \
  struct T {                                     \
    MK_CHAMPS_##T(MK_CHAMP_STOCKE_MEMBRE)        \
  };                                             \
  MK_CHAMPS_STOCKES_DESCRIPTION(T, false);       \
  static_assert(sizeof(T) == (TAILLE), "the stored record " #T " does not have its documented size")
