#pragma once
// Class-only singletons and the finaliser list run at program exit.
//
// A singleton keeps its instance in a unit-level variable and offers static
// operations only. Its getter creates the instance on first use and then
// registers the class's finaliser:
//   TSingletonX::Instance() { if (!gX) { gX = new TX; EnregistrerFinalisation<TSingletonX>(); } ... }
//   static void TSingletonX::Finaliser() { TX* x = gX; gX = nullptr; delete x; }
// ExecuterFinalisations, called once at the end of main, runs the finalisers
// last registered first. The list is guarded by a lock of its own: the
// meta-information registry, which registers its finaliser on first use, is
// shared by every thread.
#include <cstddef>
#include <vector>

#include "platform/Classe.h"

// The base of classes used only through their static operations. Creating an
// instance is not prevented.
class TClasseNonInstanciable : public TObject {
  MK_CLASSE(TClasseNonInstanciable);
};

// The class reference of a finalisable class: its static Finaliser.
struct TypeClasseFinalisable {
  void (*Finaliser)() = nullptr;

  bool operator==(const TypeClasseFinalisable&) const = default;
};

// A class-only singleton that holds resources. Each descendant declares
// `static void Finaliser();`, which clears its unit-level variable first and
// then frees what it held.
class TClasseFinalisable : public TClasseNonInstanciable {
  MK_CLASSE(TClasseFinalisable);

 public:
  // Appends the class to the finaliser list; a class may stand in it more
  // than once.
  static void EnregistrerFinalisation(TypeClasseFinalisable AClasse);
  template <class T>
  static void EnregistrerFinalisation() {
    EnregistrerFinalisation(TypeClasseFinalisable{&T::Finaliser});
  }
};

// Runs the finaliser list at program exit: takes the last entry out and runs
// it until the list is empty; a finaliser that raises is skipped. Finalisers
// may register others, which then run next; after more than 100 runs that each
// made the list grow, the run stops. The list is then emptied, dropping what
// was not run.
void ExecuterFinalisations();

// A copy of the finaliser list, in registration order.
std::vector<TypeClasseFinalisable> ListeFinalisations();
