#pragma once
// The three program-wide registries that give each type its comparer, its
// serializer and its text form (see DefautsParType.h). A type's own attribute
// wins; otherwise the kind and size of the type choose a base function.
// Answers are cached per type information until the program ends, the
// absence of a behaviour included.
//
// Main thread only: the registries hold no lock. Each dictionary is created
// with its start-up entries on first use and freed by the finaliser list.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "foundation/DefautsParType.h"

// The registry over values T; TRegistre is the derived registry, whose
// static CalculerInfo computes the value of a type not yet in the dictionary.
template <class T, class TRegistre>
class TSingletonInfosGlobales : public TClasseFinalisable {
 public:
  // The value of ATypeInfo: the cached one, or CalculerInfo's, then cached.
  static T GetInfo(const TTypeInfo* ATypeInfo, int32_t ASize);
  static void Finaliser();
};

class TInfosGlobalesComparateurs
    : public TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs> {
  MK_CLASSE(TInfosGlobalesComparateurs);

 public:
  static TComparateur_ CalculerInfo(const TTypeInfo* ATypeInfo, int32_t ASize);
};

class TInfosGlobalesSerialiseurs
    : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs> {
  MK_CLASSE(TInfosGlobalesSerialiseurs);

 public:
  static TSerialiseur_ CalculerInfo(const TTypeInfo* ATypeInfo, int32_t ASize);
};

class TInfosGlobalesStringRepr
    : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr> {
  MK_CLASSE(TInfosGlobalesStringRepr);

 public:
  static TClassStringReprDecl CalculerInfo(const TTypeInfo* ATypeInfo, int32_t ASize);
};

extern template class TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs>;
extern template class TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs>;
extern template class TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr>;
