#pragma once
// The runtime's class-cast and abstract-call failures: EInvalidCast
// "Transtypage de classe incorrect" when an object is taken as a class it is
// not of (the "as" cast of objects), EAbstractError "Erreur abstraite" when an
// operation that a class leaves to its descendants is called on it.
#include "platform/Exceptions.h"

MK_EXCEPTION(EInvalidCast, Exception);
MK_EXCEPTION(EAbstractError, Exception);

[[noreturn]] void LeverTranstypageIncorrect();
[[noreturn]] void LeverErreurAbstraite();

// AObjet as a T: nil stays nil; an object of another class raises EInvalidCast.
template <class T>
T* TranstyperObjet(TObject* AObjet) {
  if (AObjet == nullptr) return nullptr;
  T* resultat = dynamic_cast<T*>(AObjet);
  if (resultat == nullptr) LeverTranstypageIncorrect();
  return resultat;
}
