#pragma once
// TArrayOfObject: the serialisable array of object references (TArrayDe over
// TMethodesObject and TParametreObject), as the table mappings keep lists of
// objects. Elements compare through the objects' own comparison
// (TCustomComparable::Comparer), which may answer "incomparable": a search
// meeting that answer stops as not found. The array holds the references; it
// frees them only when LibererElements is set. One thread at a time.
#include <cstdint>

#include "foundation/ArrayDe.h"
#include "foundation/MethodesTypes.h"

class TParametreObject;

extern template class TArrayDe<TMethodesObject, TParametreObject>;
using TBaseArrayOfObject = TArrayDe<TMethodesObject, TParametreObject>;

class TArrayOfObject : public TBaseArrayOfObject {
  MK_ARRAY(TArrayOfObject, TBaseArrayOfObject);

 public:
  explicit TArrayOfObject(int32_t ACapacite = 0, int32_t AIncrementTaille = 100)
      : TBaseArrayOfObject(ACapacite, AIncrementTaille) {}

  // Makes room at AIndex (the storage growing by IncrementTaille when full),
  // moves the following elements one place up and stores AObjet there. An
  // index outside 0..count is ignored: the element would be written outside
  // the array.
  void InsererA(TObject* AObjet, int32_t AIndex);
  // Chercher with the array's own ModeComparaison and ParamComparaison.
  bool ChercherModeCourant(TObject* AObjet, int32_t& AIndex, bool AEnAvant, int32_t ADepart) const;
};

// Declares TArrayOfObject's meta-information, so that arrays of objects can be
// read back by class name; called once at start.
void DeclarerArrayOfObject();
