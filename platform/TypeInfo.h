#pragma once
// Run-time type information: what the serialisation, the field descriptions
// and the parameter serialisers know of a type without knowing the type
// itself. A TTypeInfo is a constant table declared beside its type; code that
// handles values generically receives the value's address and its TTypeInfo.
//
// What a TTypeInfo holds, by kind (other fields keep their defaults):
//   every kind      Kind, Nom (the type's name), Taille (sizeof the C++ type),
//                   Operations (see below), Attributs
//   tkInteger, tkChar, tkWChar, tkEnumeration
//                   TypeOrdinal (storage width and sign), Min, Max;
//                   enumerations also NomsValeurs (Max - Min + 1 names)
//   tkFloat         TypeFlottant
//   tkSet           Min, Max: the element range; Taille = Max/8 - Min/8 + 1
//                   bytes (TEnsemble's layout); TypeElement when the elements
//                   have a type of their own
//   tkArray         TypeElement (may be null), NombreElements, TypeIndex (the
//                   enumeration indexing the array, or null)
//   tkDynArray      TypeElement (may be null), Tableau (see below)
//   tkRecord        Champs, NombreChamps: name, type (may be null) and offset
//                   of each field, in declaration order; a variant part shows
//                   as fields whose offsets do not increase
//   tkInterface     Guid
//   tkClass         Classe: the declared class of an object field (`T*`)
//   tkClassRef      Classe: the root of the classes a `TClass` field may hold
//
// C++ representations: Boolean (platform/Boolean.h) for Boolean, `Char` for
// Char, `int32_t` for Integer, ..., `Chaine` for string and WideString,
// `TEnsemble` (platform/Ensemble.h) for sets, `std::vector<T>` for dynamic
// arrays (or the runtime's TDynArray<T>), C arrays or `std::array` for static arrays, `T*` for object fields,
// `TClass` for class references, `IPtr<I>` for interfaces.
//
// Values that are not trivially copyable (strings, vectors, interface
// references, records holding them) carry `Operations`: construct an empty
// value in raw storage, destroy it, assign it. Trivially copyable values have
// none and are copied as bytes. InitialiserValeur, FinaliserValeur and
// CopierValeur below apply the right rule for any type.
//
// A dynamic array (`std::vector<T>`) is reached through `Tableau`: its
// length, a resize (new elements value-initialised) and the address of its
// first element; elements are `Tableau->TailleElement` bytes apart and are
// handled through TypeElement:
//   const auto* t = ATypeInfo->Tableau;
//   auto* e = static_cast<const uint8_t*>(t->ElementsLecture(AValeur));
//   for (int32_t i = 0; i < t->Longueur(AValeur); ++i) Ecrire(e + i * t->TailleElement, ATypeInfo->TypeElement);
//
// Declaring a type's information beside the type (in its header):
//   enum TypeJour : uint8_t { jLundi, jMardi };
//   MK_TYPEINFO_ENUMERATION(TypeJour, u"jLundi", u"jMardi");
//   using TypeJours = TEnsemble<TypeJour, jLundi, jMardi>;
//   MK_TYPEINFO_ENSEMBLE(TypeJours, &TypeInfo_TypeJour);
//   using TypeListeJours = std::vector<TypeJour>;
//   MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeListeJours, &TypeInfo_TypeJour);
//   struct TypeCours { int32_t Numero; Chaine Libelle; TypeJour Jour; };
//   MK_TYPEINFO_RECORD(TypeCours, MK_CHAMP(TypeCours, Numero, &TypeInfo_Integer),
//                      MK_CHAMP(TypeCours, Libelle, &TypeInfo_String),
//                      MK_CHAMP(TypeCours, Jour, &TypeInfo_TypeJour));
// Each macro defines `inline constexpr TTypeInfo TypeInfo_<T>`. MK_CHAMP
// checks at compile time that the field's C++ size is that of its type
// information. Records stored raw also static_assert their sizeof and
// offsetof against the documented layout. Attributes, or anything the macros
// do not cover, are set by declaring the TTypeInfo with designated
// initialisers (or by copying a builder's result and changing a field).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/Boolean.h"
#include "platform/Classe.h"
#include "platform/Extended.h"
#include "platform/Guid.h"
#include "platform/Texte.h"

enum TTypeKind : uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,
  tkClassRef,
  tkPointer,
  tkProcedure,
};

enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };

enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// "tkRecord", "tkEnumeration", ...: the kind's name as messages show it.
Chaine NomTypeKind(TTypeKind AKind);

struct TTypeInfo;

struct TChampTypeInfo {
  const char16_t* Nom;
  const TTypeInfo* Type;  // null when the field has no type information
  int32_t Offset;
};

struct TOperationsValeur {
  void (*Initialiser)(void* AValeur);  // constructs the empty value in raw storage
  void (*Finaliser)(void* AValeur);    // destroys the value, leaving raw storage
  void (*Copier)(const void* ASource, void* ADestination);  // assigns over a live value
};

struct TOperationsTableauDynamique {
  int32_t TailleElement;
  int32_t (*Longueur)(const void* ATableau);
  // New elements are value-initialised.
  void (*SetLongueur)(void* ATableau, int32_t ALongueur);
  // Element 0, null when empty: to read the elements, and to change them (an
  // array sharing its storage gets its own copy first).
  const void* (*ElementsLecture)(const void* ATableau);
  void* (*Elements)(void* ATableau);
};

// A custom attribute attached to a type: the attribute's class and the value
// it carries (the attribute class says what Valeur points to).
struct TAttributType {
  TClass (*Attribut)();
  const void* Valeur;
};

struct TTypeInfo {
  TTypeKind Kind = tkUnknown;
  const char16_t* Nom = u"";
  int32_t Taille = 0;
  TOrdType TypeOrdinal = otSLong;
  TFloatType TypeFlottant = ftDouble;
  int64_t Min = 0;
  int64_t Max = 0;
  const char16_t* const* NomsValeurs = nullptr;
  const TTypeInfo* TypeElement = nullptr;
  const TTypeInfo* TypeIndex = nullptr;
  int32_t NombreElements = 0;
  const TChampTypeInfo* Champs = nullptr;
  int32_t NombreChamps = 0;
  TGUID Guid{};
  TClass (*Classe)() = nullptr;
  const TOperationsValeur* Operations = nullptr;
  const TOperationsTableauDynamique* Tableau = nullptr;
  const TAttributType* Attributs = nullptr;
  int32_t NombreAttributs = 0;
};

// Value handling for any type: through Operations when the type has them,
// as raw bytes (zeroed, copied) otherwise.
void InitialiserValeur(void* AValeur, const TTypeInfo& AType);
void FinaliserValeur(void* AValeur, const TTypeInfo& AType);
void CopierValeur(const void* ASource, void* ADestination, const TTypeInfo& AType);

// The ordinal held at AValeur, read with the type's width and sign
// (TypeOrdinal); the store keeps the low bits that fit.
int64_t LireOrdinal(const void* AValeur, const TTypeInfo& AType);
void EcrireOrdinal(void* AValeur, const TTypeInfo& AType, int64_t AOrdinal);

// ------------------------------------------------------------- builders

template <class T>
inline constexpr TOperationsValeur OperationsValeurDe{
    [](void* AValeur) { ::new (AValeur) T(); },
    [](void* AValeur) { static_cast<T*>(AValeur)->~T(); },
    [](const void* ASource, void* ADestination) {
      *static_cast<T*>(ADestination) = *static_cast<const T*>(ASource);
    }};

template <class T>
consteval const TOperationsValeur* OperationsValeur() {
  if constexpr (std::is_trivially_copyable_v<T>)
    return nullptr;
  else
    return &OperationsValeurDe<T>;
}

// The element type of a dynamic array (std::vector<T> or TDynArray<T>).
template <class TTableau>
using ElementTableauDe = std::remove_cvref_t<decltype(*std::declval<const TTableau&>().begin())>;

// Works for std::vector and for the runtime's TDynArray (platform/TableauDynamique.h).
template <class TTableau>
inline constexpr TOperationsTableauDynamique OperationsTableauDe{
    static_cast<int32_t>(sizeof(ElementTableauDe<TTableau>)),
    [](const void* ATableau) -> int32_t {
      const auto& t = *static_cast<const TTableau*>(ATableau);
      if constexpr (requires { t.size(); })
        return static_cast<int32_t>(t.size());
      else
        return t.Length();
    },
    [](void* ATableau, int32_t ALongueur) {
      auto& t = *static_cast<TTableau*>(ATableau);
      if constexpr (requires { t.resize(size_t{0}); })
        t.resize(static_cast<size_t>(ALongueur));
      else
        t.SetLength(ALongueur);
    },
    [](const void* ATableau) -> const void* {
      const auto& t = *static_cast<const TTableau*>(ATableau);
      if constexpr (requires { t.data(); })
        return t.data();
      else
        return t.begin();
    },
    [](void* ATableau) -> void* {
      auto& t = *static_cast<TTableau*>(ATableau);
      if constexpr (requires { t.data(); })
        return t.data();
      else
        return t.Modifiable();
    }};

template <class T>
consteval TOrdType TypeOrdinalDe() {
  static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4, "ordinal de 1, 2 ou 4 octets");
  constexpr bool signe = std::is_signed_v<T>;
  if constexpr (sizeof(T) == 1)
    return signe ? otSByte : otUByte;
  else if constexpr (sizeof(T) == 2)
    return signe ? otSWord : otUWord;
  else
    return signe ? otSLong : otULong;
}

template <class T>
consteval TTypeInfo TypeInfoEntier(const char16_t* ANom, TTypeKind AKind = tkInteger) {
  return TTypeInfo{.Kind = AKind,
                   .Nom = ANom,
                   .Taille = sizeof(T),
                   .TypeOrdinal = TypeOrdinalDe<T>(),
                   .Min = std::numeric_limits<T>::min(),
                   .Max = std::numeric_limits<T>::max()};
}

template <class T>
consteval TTypeInfo TypeInfoFlottant(const char16_t* ANom, TFloatType AType) {
  return TTypeInfo{.Kind = tkFloat, .Nom = ANom, .Taille = sizeof(T), .TypeFlottant = AType};
}

template <class T, size_t N>
consteval TTypeInfo TypeInfoEnumeration(const char16_t* ANom, const char16_t* const (&ANoms)[N]) {
  static_assert(std::is_enum_v<T>, "une énumération est attendue");
  using TBase = std::underlying_type_t<T>;
  static_assert(N - 1 <= static_cast<size_t>(std::numeric_limits<TBase>::max()),
                "le type de base de l'énumération est trop petit pour ses valeurs");
  return TTypeInfo{.Kind = tkEnumeration,
                   .Nom = ANom,
                   .Taille = sizeof(T),
                   .TypeOrdinal = TypeOrdinalDe<TBase>(),
                   .Min = 0,
                   .Max = static_cast<int64_t>(N) - 1,
                   .NomsValeurs = ANoms};
}

template <class TEns, class TInfo>
consteval TTypeInfo TypeInfoEnsemble(const char16_t* ANom, TInfo AElement) {
  static_assert(sizeof(TEns) == TEns::kTaille, "un ensemble est fait de ses seuls octets");
  return TTypeInfo{.Kind = tkSet,
                   .Nom = ANom,
                   .Taille = TEns::kTaille,
                   .TypeOrdinal = otUByte,
                   .Min = TEns::kMin,
                   .Max = TEns::kMax,
                   .TypeElement = AElement};
}

// The type-information arguments of the builders are `&TypeInfo_X` or
// nullptr; their sizes are checked only in the first case (the compiler
// cannot compare the address of a constant with null while it evaluates).
template <class TInfo>
consteval void VerifierTaille(TInfo AType, size_t ATaille) {
  if constexpr (!std::is_null_pointer_v<TInfo>)
    if (AType->Taille != static_cast<int32_t>(ATaille)) throw "taille différente de celle du type";
}

template <class TTableau, class TInfo>
consteval TTypeInfo TypeInfoTableauDynamique(const char16_t* ANom, TInfo AElement) {
  using TElement = ElementTableauDe<TTableau>;
  static_assert(!std::is_same_v<TElement, bool>, "std::vector<bool> n'a pas d'éléments adressables");
  VerifierTaille(AElement, sizeof(TElement));
  return TTypeInfo{.Kind = tkDynArray,
                   .Nom = ANom,
                   .Taille = sizeof(TTableau),
                   .TypeElement = AElement,
                   .Operations = OperationsValeur<TTableau>(),
                   .Tableau = &OperationsTableauDe<TTableau>};
}

// TTableau is a C array `E[N]` or a `std::array<E, N>`.
template <class TTableau, class TInfo, class TIndex>
consteval TTypeInfo TypeInfoTableauStatique(const char16_t* ANom, TInfo AElement, TIndex AIndex) {
  size_t tailleElement = 0;
  if constexpr (std::is_array_v<TTableau>)
    tailleElement = sizeof(std::remove_extent_t<TTableau>);
  else
    tailleElement = sizeof(typename TTableau::value_type);
  VerifierTaille(AElement, tailleElement);
  const auto nombre = static_cast<int32_t>(sizeof(TTableau) / tailleElement);
  if constexpr (!std::is_null_pointer_v<TIndex>)
    if (AIndex->Max - AIndex->Min + 1 != nombre) throw "nombre d'éléments différent de l'étendue de l'index";
  return TTypeInfo{.Kind = tkArray,
                   .Nom = ANom,
                   .Taille = sizeof(TTableau),
                   .TypeElement = AElement,
                   .TypeIndex = AIndex,
                   .NombreElements = nombre,
                   .Operations = OperationsValeur<TTableau>()};
}

template <class TChamp, class TInfo>
consteval TChampTypeInfo ChampTypeInfo(const char16_t* ANom, TInfo AType, size_t AOffset) {
  VerifierTaille(AType, sizeof(TChamp));
  return TChampTypeInfo{ANom, AType, static_cast<int32_t>(AOffset)};
}

template <class T, size_t N>
consteval TTypeInfo TypeInfoRecord(const char16_t* ANom, const TChampTypeInfo (&AChamps)[N]) {
  return TTypeInfo{.Kind = tkRecord,
                   .Nom = ANom,
                   .Taille = sizeof(T),
                   .Champs = AChamps,
                   .NombreChamps = static_cast<int32_t>(N),
                   .Operations = OperationsValeur<T>()};
}

// TRef is the C++ field type of the interface (`IPtr<I>`).
template <class TRef>
consteval TTypeInfo TypeInfoInterface(const char16_t* ANom, const TGUID& AGuid) {
  return TTypeInfo{.Kind = tkInterface,
                   .Nom = ANom,
                   .Taille = sizeof(TRef),
                   .Guid = AGuid,
                   .Operations = OperationsValeur<TRef>()};
}

template <class T>
consteval TTypeInfo TypeInfoClasse(const char16_t* ANom) {
  return TTypeInfo{.Kind = tkClass, .Nom = ANom, .Taille = sizeof(T*), .Classe = &T::StaticClass};
}

template <class T>
consteval TTypeInfo TypeInfoReferenceClasse(const char16_t* ANom) {
  return TTypeInfo{.Kind = tkClassRef, .Nom = ANom, .Taille = sizeof(TClass), .Classe = &T::StaticClass};
}

// --------------------------------------------------------------- macros

#define MK_TYPEINFO_ENUMERATION(T, ...)                                           \
  inline constexpr const char16_t* const T##_NomsValeurs[] = {__VA_ARGS__};       \
  inline constexpr TTypeInfo TypeInfo_##T = TypeInfoEnumeration<T>(u## #T, T##_NomsValeurs)

#define MK_TYPEINFO_ENSEMBLE(T, ATypeInfoElement) \
  inline constexpr TTypeInfo TypeInfo_##T = TypeInfoEnsemble<T>(u## #T, ATypeInfoElement)

#define MK_TYPEINFO_TABLEAU_DYNAMIQUE(T, ATypeInfoElement) \
  inline constexpr TTypeInfo TypeInfo_##T = TypeInfoTableauDynamique<T>(u## #T, ATypeInfoElement)

#define MK_TYPEINFO_TABLEAU_STATIQUE(T, ATypeInfoElement, ATypeInfoIndex) \
  inline constexpr TTypeInfo TypeInfo_##T =                               \
      TypeInfoTableauStatique<T>(u## #T, ATypeInfoElement, ATypeInfoIndex)

#define MK_CHAMP(T, Champ, ATypeInfo) \
  ChampTypeInfo<decltype(T::Champ)>(u## #Champ, ATypeInfo, offsetof(T, Champ))

#define MK_TYPEINFO_RECORD(T, ...)                                         \
  inline constexpr TChampTypeInfo T##_ChampsTypeInfo[] = {__VA_ARGS__};   \
  inline constexpr TTypeInfo TypeInfo_##T = TypeInfoRecord<T>(u## #T, T##_ChampsTypeInfo)

// Needs IPtr (foundation/Interface.h) where it is used.
#define MK_TYPEINFO_INTERFACE(I) \
  inline constexpr TTypeInfo TypeInfo_##I = TypeInfoInterface<IPtr<I>>(u## #I, I::IID)

#define MK_TYPEINFO_CLASSE(T) inline constexpr TTypeInfo TypeInfo_##T = TypeInfoClasse<T>(u## #T)

// A class-reference type named NOM whose values are T or its descendants.
#define MK_TYPEINFO_REFERENCE_CLASSE(NOM, T) \
  inline constexpr TTypeInfo TypeInfo_##NOM = TypeInfoReferenceClasse<T>(u## #NOM)

// ------------------------------------------------ the runtime's own types

inline constexpr const char16_t* const Boolean_NomsValeurs[] = {u"False", u"True"};
inline constexpr TTypeInfo TypeInfo_Boolean{.Kind = tkEnumeration,
                                            .Nom = u"Boolean",
                                            .Taille = sizeof(Boolean),
                                            .TypeOrdinal = otUByte,
                                            .Min = 0,
                                            .Max = 1,
                                            .NomsValeurs = Boolean_NomsValeurs};
// AnsiChar is held as `char`, Char as `Char` (char16_t).
inline constexpr TTypeInfo TypeInfo_AnsiChar{
    .Kind = tkChar, .Nom = u"AnsiChar", .Taille = 1, .TypeOrdinal = otUByte, .Min = 0, .Max = 255};
inline constexpr TTypeInfo TypeInfo_Char{
    .Kind = tkWChar, .Nom = u"Char", .Taille = sizeof(Char), .TypeOrdinal = otUWord, .Min = 0, .Max = 65535};
inline constexpr TTypeInfo TypeInfo_ShortInt = TypeInfoEntier<int8_t>(u"ShortInt");
inline constexpr TTypeInfo TypeInfo_SmallInt = TypeInfoEntier<int16_t>(u"SmallInt");
inline constexpr TTypeInfo TypeInfo_Integer = TypeInfoEntier<int32_t>(u"Integer");
inline constexpr TTypeInfo TypeInfo_Byte = TypeInfoEntier<uint8_t>(u"Byte");
inline constexpr TTypeInfo TypeInfo_Word = TypeInfoEntier<uint16_t>(u"Word");
inline constexpr TTypeInfo TypeInfo_Cardinal = TypeInfoEntier<uint32_t>(u"Cardinal");
inline constexpr TTypeInfo TypeInfo_Int64{.Kind = tkInt64,
                                          .Nom = u"Int64",
                                          .Taille = sizeof(int64_t),
                                          .Min = std::numeric_limits<int64_t>::min(),
                                          .Max = std::numeric_limits<int64_t>::max()};
inline constexpr TTypeInfo TypeInfo_Single = TypeInfoFlottant<float>(u"Single", ftSingle);
inline constexpr TTypeInfo TypeInfo_Double = TypeInfoFlottant<double>(u"Double", ftDouble);
inline constexpr TTypeInfo TypeInfo_Extended = TypeInfoFlottant<Extended>(u"Extended", ftExtended);
// Comp and Currency are held as int64_t (Currency in ten-thousandths).
inline constexpr TTypeInfo TypeInfo_Comp = TypeInfoFlottant<int64_t>(u"Comp", ftComp);
inline constexpr TTypeInfo TypeInfo_Currency = TypeInfoFlottant<int64_t>(u"Currency", ftCurr);
// TDateTime (platform/DateHeure.h) is a double with a type of its own.
inline constexpr TTypeInfo TypeInfo_TDateTime = TypeInfoFlottant<double>(u"TDateTime", ftDouble);
inline constexpr TTypeInfo TypeInfo_String{
    .Kind = tkUString, .Nom = u"string", .Taille = sizeof(Chaine), .Operations = OperationsValeur<Chaine>()};
inline constexpr TTypeInfo TypeInfo_WideString{
    .Kind = tkWString, .Nom = u"WideString", .Taille = sizeof(Chaine), .Operations = OperationsValeur<Chaine>()};
inline constexpr TTypeInfo TypeInfo_TObject = TypeInfoClasse<TObject>(u"TObject");
inline constexpr TTypeInfo TypeInfo_TClass = TypeInfoReferenceClasse<TObject>(u"TClass");

static_assert(sizeof(TGUID) == 16 && offsetof(TGUID, D1) == 0 && offsetof(TGUID, D2) == 4 &&
              offsetof(TGUID, D3) == 6 && offsetof(TGUID, D4) == 8);
inline constexpr TTypeInfo TypeInfo_TGUID_D4 =
    TypeInfoTableauStatique<uint8_t[8]>(u"array[0..7] of Byte", &TypeInfo_Byte, nullptr);
MK_TYPEINFO_RECORD(TGUID, MK_CHAMP(TGUID, D1, &TypeInfo_Cardinal), MK_CHAMP(TGUID, D2, &TypeInfo_Word),
                   MK_CHAMP(TGUID, D3, &TypeInfo_Word), MK_CHAMP(TGUID, D4, &TypeInfo_TGUID_D4));

// The bytes a set of AType takes, as the main server stores it: from the byte
// holding its lowest element to the one holding its highest. A set whose range
// is not within 0..255 keeps its declared size.
int32_t TailleEnsemble(const TTypeInfo& AType);
