#include "platform/TypeInfo.h"

#include <cstring>

Chaine NomTypeKind(TTypeKind AKind) {
  static const char16_t* const kNoms[] = {
      u"tkUnknown", u"tkInteger",   u"tkChar",  u"tkEnumeration", u"tkFloat",    u"tkString",
      u"tkSet",     u"tkClass",     u"tkMethod", u"tkWChar",      u"tkLString",  u"tkWString",
      u"tkVariant", u"tkArray",     u"tkRecord", u"tkInterface",  u"tkInt64",    u"tkDynArray",
      u"tkUString", u"tkClassRef",  u"tkPointer", u"tkProcedure"};
  static_assert(sizeof(kNoms) / sizeof(kNoms[0]) == tkProcedure + 1);
  if (AKind > tkProcedure) return kNoms[tkUnknown];
  return kNoms[AKind];
}

void InitialiserValeur(void* AValeur, const TTypeInfo& AType) {
  if (AType.Operations != nullptr)
    AType.Operations->Initialiser(AValeur);
  else
    std::memset(AValeur, 0, static_cast<size_t>(AType.Taille));
}

void FinaliserValeur(void* AValeur, const TTypeInfo& AType) {
  if (AType.Operations != nullptr) AType.Operations->Finaliser(AValeur);
}

void CopierValeur(const void* ASource, void* ADestination, const TTypeInfo& AType) {
  if (AType.Operations != nullptr)
    AType.Operations->Copier(ASource, ADestination);
  else if (ASource != ADestination)
    std::memcpy(ADestination, ASource, static_cast<size_t>(AType.Taille));
}

int64_t LireOrdinal(const void* AValeur, const TTypeInfo& AType) {
  switch (AType.TypeOrdinal) {
    case otSByte: { int8_t v; std::memcpy(&v, AValeur, 1); return v; }
    case otUByte: { uint8_t v; std::memcpy(&v, AValeur, 1); return v; }
    case otSWord: { int16_t v; std::memcpy(&v, AValeur, 2); return v; }
    case otUWord: { uint16_t v; std::memcpy(&v, AValeur, 2); return v; }
    case otSLong: { int32_t v; std::memcpy(&v, AValeur, 4); return v; }
    case otULong: { uint32_t v; std::memcpy(&v, AValeur, 4); return v; }
  }
  return 0;
}

void EcrireOrdinal(void* AValeur, const TTypeInfo& AType, int64_t AOrdinal) {
  switch (AType.TypeOrdinal) {
    case otSByte:
    case otUByte: { const auto v = static_cast<uint8_t>(AOrdinal); std::memcpy(AValeur, &v, 1); break; }
    case otSWord:
    case otUWord: { const auto v = static_cast<uint16_t>(AOrdinal); std::memcpy(AValeur, &v, 2); break; }
    case otSLong:
    case otULong: { const auto v = static_cast<uint32_t>(AOrdinal); std::memcpy(AValeur, &v, 4); break; }
  }
}

int32_t TailleEnsemble(const TTypeInfo& AType) {
  if (AType.Min < 0 || AType.Max > 255 || AType.Min > AType.Max) return AType.Taille;
  return static_cast<int32_t>(AType.Max / 8 - AType.Min / 8 + 1);
}
