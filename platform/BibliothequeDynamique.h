#pragma once
// Shared objects loaded while the program runs (dlopen), their exports found
// by name (dlsym) and unloaded again (dlclose), and what to check of a file
// before its code is let into the process.
//
// A TBibliothequeDynamique owns what it loaded: it unloads it when it ends,
// on every path out of the scope that holds it, so that a caller may raise
// between loading and unloading. Not copyable. An object belongs to one
// thread; several objects may load the same file (the system counts them).
#include <cstdint>

#include "platform/Texte.h"

class TBibliothequeDynamique {
 public:
  TBibliothequeDynamique() = default;
  ~TBibliothequeDynamique();
  TBibliothequeDynamique(const TBibliothequeDynamique&) = delete;
  TBibliothequeDynamique& operator=(const TBibliothequeDynamique&) = delete;

  // Loads the shared object AChemin, its symbols resolved now and kept to
  // itself (they never stand in for the program's). What was loaded before
  // is unloaded first. False when it does not load: the loader's reason is
  // then in Erreur().
  bool Charger(ChaineVue AChemin);
  bool EstChargee() const { return FModule != nullptr; }
  // The address of the export ANom; nil when the object has none, or when
  // nothing is loaded.
  void* Symbole(const char* ANom) const;
  // The export ANom as a pointer to a function of type F (nil as above).
  template <typename F>
  F Fonction(const char* ANom) const {
    return reinterpret_cast<F>(Symbole(ANom));
  }
  // Unloads it; nothing when nothing is loaded. Pointers taken from it are
  // no longer valid.
  void Decharger();
  const Chaine& Erreur() const { return FErreur; }

 private:
  void* FModule = nullptr;
  Chaine FErreur;
};

// What makes a file unfit to be loaded: code that another account than the
// owners could have written or put there would run with the program's
// rights.
enum class TypeRisqueChargement : uint8_t {
  Aucun,
  // Not an absolute path: what it names depends on the current folder.
  CheminRelatif,
  // The file (links followed), its group or everyone may write it.
  FichierModifiableParAutrui,
  // The folder that holds it (as named, or once links are followed): its
  // group or everyone may write it, so may put another file in its place.
  DossierModifiableParAutrui,
  // Nothing there, or it cannot be examined (the reason in GetLastError()).
  Inaccessible,
};
TypeRisqueChargement RisqueChargement(ChaineVue AChemin);
