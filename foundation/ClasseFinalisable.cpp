#include "foundation/ClasseFinalisable.h"

#include <mutex>

MK_DEFINIR_CLASSE(TClasseNonInstanciable, TObject, nullptr)
MK_DEFINIR_CLASSE(TClasseFinalisable, TClasseNonInstanciable, nullptr)

namespace {

// A finaliser that keeps registering further finalisers would otherwise keep
// the exit from ending.
constexpr int kCroissancesMax = 100;

std::mutex& VerrouListe() {
  static std::mutex verrou;
  return verrou;
}

std::vector<TypeClasseFinalisable>& Liste() {
  static std::vector<TypeClasseFinalisable> liste;
  return liste;
}

}  // namespace

void TClasseFinalisable::EnregistrerFinalisation(TypeClasseFinalisable AClasse) {
  std::lock_guard<std::mutex> verrou(VerrouListe());
  Liste().push_back(AClasse);
}

void ExecuterFinalisations() {
  int croissances = 0;
  for (;;) {
    TypeClasseFinalisable classe;
    size_t tailleApresRetrait;
    {
      std::lock_guard<std::mutex> verrou(VerrouListe());
      if (Liste().empty()) break;
      classe = Liste().back();
      Liste().pop_back();
      tailleApresRetrait = Liste().size();
    }
    // The lock is not held while the finaliser runs: it may register others.
    try {
      if (classe.Finaliser != nullptr) classe.Finaliser();
    } catch (...) {
      // A failing finaliser must not keep the others from running at exit.
    }
    std::lock_guard<std::mutex> verrou(VerrouListe());
    if (Liste().size() > tailleApresRetrait && ++croissances > kCroissancesMax) break;
  }
  std::lock_guard<std::mutex> verrou(VerrouListe());
  Liste().clear();
}

std::vector<TypeClasseFinalisable> ListeFinalisations() {
  std::lock_guard<std::mutex> verrou(VerrouListe());
  return Liste();
}
