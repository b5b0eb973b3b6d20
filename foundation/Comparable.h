#pragma once
// Three-way comparison results, and objects that compare themselves.
// TCustomComparable::Comparer orders any two objects: through IComparable
// when one of them offers it, by address otherwise (nil first).
#include <cstdint>

#include "foundation/ObjetInterfacable.h"

// -1: the first value comes before the second; 0: equal; 1: after.
using TypeResultatComparaison = int8_t;

class IComparable : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}"_guid;
  virtual TypeResultatComparaison CompareTo(TObject* AObjet, int32_t AMode) = 0;

 protected:
  ~IComparable() = default;
};

class TCustomComparable : public TObjetInterfacable, public IComparable {
  MK_CLASSE(TCustomComparable);

 public:
  using TObjetInterfacable::TObjetInterfacable;

  TypeResultatComparaison CompareTo(TObject* AObjet, int32_t AMode) override = 0;

  // The first object's CompareTo when it is comparable; else the negation of
  // the second's; else the addresses as unsigned numbers (nil first),
  // reversed with AMode 1.
  static TypeResultatComparaison Comparer(TObject* AObjet1, TObject* AObjet2, int32_t AMode);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
