#pragma once
// Class references: the run-time description of a class (its name, its parent
// and, for classes that can be created from a reference, a creation function),
// and TObject, the root of the classes that have one. Class references are what
// the meta-information registry, the serialisers and the exception transport
// work with; a class declares its own with MK_CLASSE and defines it with
// MK_DEFINIR_CLASSE in its .cpp.
#include "platform/Texte.h"

class TObject;

struct TClassInfo {
  const char16_t* Nom;
  const TClassInfo* Parent;
  // Creates an instance with its default construction; null when the class
  // cannot be created from a reference (abstract classes, classes whose
  // constructor needs arguments).
  TObject* (*Creer)();

  bool HeriteDe(const TClassInfo* AClasse) const;
};
using TClass = const TClassInfo*;

class TObject {
 public:
  virtual ~TObject() = default;
  static TClass StaticClass();
  virtual TClass ClassType() const;
  Chaine ClassName() const;
  bool InheritsFrom(TClass AClasse) const;
};

// In the class body: declares StaticClass() and the override of ClassType().
#define MK_CLASSE(T)            \
 public:                        \
  static TClass StaticClass();  \
  TClass ClassType() const override

// In the .cpp: defines them. PARENT is the class whose description is the
// parent's; CREER is a `TObject* (*)()` or nullptr.
#define MK_DEFINIR_CLASSE(T, PARENT, CREER)                            \
  TClass T::StaticClass() {                                            \
    static const TClassInfo info{u## #T, PARENT::StaticClass(), CREER}; \
    return &info;                                                      \
  }                                                                    \
  TClass T::ClassType() const { return T::StaticClass(); }
