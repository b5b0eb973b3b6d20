#include "foundation/InfosGlobales.h"

#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/TypeInfo.h"

MK_DEFINIR_CLASSE(TInfosGlobalesComparateurs, TClasseFinalisable, nullptr)
MK_DEFINIR_CLASSE(TInfosGlobalesSerialiseurs, TClasseFinalisable, nullptr)
MK_DEFINIR_CLASSE(TInfosGlobalesStringRepr, TClasseFinalisable, nullptr)

namespace {

template <class T>
using TDictionnaire = std::unordered_map<const TTypeInfo*, T>;

// The entries each registry receives when its dictionary is created.
template <class TRegistre, class T>
std::vector<std::pair<const TTypeInfo*, T>> EntreesDemarrage();

template <>
std::vector<std::pair<const TTypeInfo*, TComparateur_>>
EntreesDemarrage<TInfosGlobalesComparateurs, TComparateur_>() {
  return {{&TypeInfo_Cardinal, &TBaseComparer::ComparerCardinal},
          {&TypeInfo_TDateTime, &TBaseComparer::ComparerDate},
          {&TypeInfo_Boolean, &TBaseComparer::ComparerBoolean},
          {&TypeInfo_Integer, &TBaseComparer::ComparerInteger},
          {&TypeInfo_Double, &TBaseComparer::ComparerReal},
          {&TypeInfo_Word, &TBaseComparer::ComparerWord},
          {&TypeInfo_Char, &TBaseComparer::ComparerChar},
          {&TypeInfo_AnsiChar, &TBaseComparer::ComparerAnsiChar},
          {&TypeInfo_Int64, &TBaseComparer::ComparerInt64},
          {&TypeInfo_TGUID, &TBaseComparer::ComparerTGUID}};
}

template <>
std::vector<std::pair<const TTypeInfo*, TSerialiseur_>>
EntreesDemarrage<TInfosGlobalesSerialiseurs, TSerialiseur_>() {
  return {{&TypeInfo_Cardinal, &TBaseSerialiseur::SerialiserCardinal},
          {&TypeInfo_TDateTime, &TBaseSerialiseur::SerialiserTDateTime},
          {&TypeInfo_Boolean, &TBaseSerialiseur::SerialiserBool},
          {&TypeInfo_Integer, &TBaseSerialiseur::SerialiserInteger},
          {&TypeInfo_Double, &TBaseSerialiseur::SerialiserReal},
          {&TypeInfo_Word, &TBaseSerialiseur::SerialiserWord},
          {&TypeInfo_Char, &TBaseSerialiseur::SerialiserChar},
          {&TypeInfo_String, &TBaseSerialiseur::SerialiserString}};
}

template <>
std::vector<std::pair<const TTypeInfo*, TClassStringReprDecl>>
EntreesDemarrage<TInfosGlobalesStringRepr, TClassStringReprDecl>() {
  return {};
}

template <class T, class TRegistre>
TDictionnaire<T>* gDictionnaire = nullptr;

template <class T, class TRegistre>
TDictionnaire<T>& Dictionnaire() {
  TDictionnaire<T>*& dictionnaire = gDictionnaire<T, TRegistre>;
  if (dictionnaire == nullptr) {
    dictionnaire = new TDictionnaire<T>();
    for (const auto& [type, valeur] : EntreesDemarrage<TRegistre, T>()) dictionnaire->emplace(type, valeur);
    TClasseFinalisable::EnregistrerFinalisation<TSingletonInfosGlobales<T, TRegistre>>();
  }
  return *dictionnaire;
}

// Reals held in fewer or more bytes than a double compare with the double
// rule, on their own bytes.
int32_t ComparerSingle(const void* A, const void* B) {
  float a, b;
  std::memcpy(&a, A, sizeof a);
  std::memcpy(&b, B, sizeof b);
  const double da = a;
  const double db = b;
  return TBaseComparer::ComparerReal(&da, &db);
}

int32_t ComparerExtended(const void* A, const void* B) {
  Extended a, b;
  std::memcpy(&a, A, sizeof a);
  std::memcpy(&b, B, sizeof b);
  const auto da = static_cast<double>(a);
  const auto db = static_cast<double>(b);
  return TBaseComparer::ComparerReal(&da, &db);
}

}  // namespace

template <class T, class TRegistre>
T TSingletonInfosGlobales<T, TRegistre>::GetInfo(const TTypeInfo* ATypeInfo, int32_t ASize) {
  TDictionnaire<T>& dictionnaire = Dictionnaire<T, TRegistre>();
  const auto trouve = dictionnaire.find(ATypeInfo);
  if (trouve != dictionnaire.end()) return trouve->second;
  const T valeur = TRegistre::CalculerInfo(ATypeInfo, ASize);
  // CalculerInfo may have reached the registry itself: the dictionary is
  // looked up again rather than kept across the call.
  Dictionnaire<T, TRegistre>().emplace(ATypeInfo, valeur);
  return valeur;
}

template <class T, class TRegistre>
void TSingletonInfosGlobales<T, TRegistre>::Finaliser() {
  TDictionnaire<T>* dictionnaire = gDictionnaire<T, TRegistre>;
  gDictionnaire<T, TRegistre> = nullptr;
  delete dictionnaire;
}

template class TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs>;
template class TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs>;
template class TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr>;

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(const TTypeInfo* ATypeInfo, int32_t ASize) {
  if (ATypeInfo == nullptr) return nullptr;
  if (const TAttributType* attribut = ChercherAttribut(ATypeInfo, DefaultComparer::StaticClass());
      attribut != nullptr && attribut->Valeur != nullptr)
    return DefaultComparer(static_cast<TClassComparerDecl>(attribut->Valeur)).FComparateur_;
  switch (ATypeInfo->Kind) {
    case tkInteger:
      switch (ASize) {
        case 1: return &TBaseComparer::ComparerByte;
        case 2: return &TBaseComparer::ComparerWord;
        case 4: return &TBaseComparer::ComparerInteger;
        default: return nullptr;
      }
    case tkChar:
      // A single-byte character compares as its byte: the 16-bit rule would
      // read past the field.
      switch (ASize) {
        case 1: return &TBaseComparer::ComparerAnsiChar;
        case 2: return &TBaseComparer::ComparerChar;
        default: return nullptr;
      }
    case tkEnumeration:
    case tkSet:
      return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case tkFloat:
      switch (ATypeInfo->TypeFlottant) {
        case ftSingle: return ASize == 4 ? &ComparerSingle : nullptr;
        case ftDouble: return ASize == 8 ? &TBaseComparer::ComparerReal : nullptr;
        case ftExtended: return ASize == static_cast<int32_t>(sizeof(Extended)) ? &ComparerExtended : nullptr;
        // Comp and Currency are held as 64-bit integers.
        case ftComp:
        case ftCurr: return ASize == 8 ? &TBaseComparer::ComparerInt64 : nullptr;
      }
      return nullptr;
    case tkString:
      return ASize == 256 ? &TBaseComparer::ComparerShortTexte : ComparateurShortTexte(ASize - 1);
    case tkClass:
      return &TBaseComparer::ComparerTObject;
    case tkUString:
      return &TBaseComparer::ComparerTexte;
    default:
      return nullptr;
  }
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TTypeInfo* ATypeInfo, int32_t ASize) {
  if (ATypeInfo == nullptr) return nullptr;
  if (const TAttributType* attribut = ChercherAttribut(ATypeInfo, DefaultSerializer::StaticClass());
      attribut != nullptr && attribut->Valeur != nullptr)
    return DefaultSerializer(static_cast<TClassSerializerDecl>(attribut->Valeur)).FSerialiseur_;
  switch (ATypeInfo->Kind) {
    case tkInteger:
      // Every width travels in SerialiserInteger's 4 bytes.
      return SerialiseurInteger(ASize, ATypeInfo->TypeOrdinal == otSByte || ATypeInfo->TypeOrdinal == otSWord ||
                                           ATypeInfo->TypeOrdinal == otSLong);
    case tkChar:
      switch (ASize) {
        case 1: return &TBaseSerialiseur::SerialiserByte;
        case 2: return &TBaseSerialiseur::SerialiserChar;
        default: return nullptr;
      }
    case tkFloat:
      switch (ATypeInfo->TypeFlottant) {
        case ftSingle: return ASize == 4 ? &TBaseSerialiseur::SerialiserSingle : nullptr;
        case ftDouble: return ASize == 8 ? &TBaseSerialiseur::SerialiserReal : nullptr;
        case ftExtended:
          return ASize == static_cast<int32_t>(sizeof(Extended)) ? &TBaseSerialiseur::SerialiserExtended : nullptr;
        case ftComp:
        case ftCurr: return ASize == 8 ? &TBaseSerialiseur::SerialiserInt64 : nullptr;
      }
      return nullptr;
    case tkString:
      return ASize == 256 ? &TBaseSerialiseur::SerialiserShortString : SerialiseurShortString(ASize - 1);
    case tkUString:
      return &TBaseSerialiseur::SerialiserString;
    default:
      return nullptr;
  }
}

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(const TTypeInfo* ATypeInfo, int32_t /*ASize*/) {
  if (ATypeInfo == nullptr) return nullptr;
  if (const TAttributType* attribut = ChercherAttribut(ATypeInfo, DefaultStringRepr::StaticClass());
      attribut != nullptr && attribut->Valeur != nullptr)
    return DefaultStringRepr(static_cast<TClassStringReprDecl>(attribut->Valeur)).FStringRepr_;
  return nullptr;
}
