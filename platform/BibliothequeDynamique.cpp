#include "platform/BibliothequeDynamique.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"

TBibliothequeDynamique::~TBibliothequeDynamique() { Decharger(); }

bool TBibliothequeDynamique::Charger(ChaineVue AChemin) {
  Decharger();
  FErreur.clear();
  const std::string chemin = CheminNatif(AChemin);
  ::dlerror();
  FModule = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (FModule != nullptr) return true;
  const char* raison = ::dlerror();
  FErreur = DepuisUtf8(raison != nullptr ? raison : "dlopen");
  return false;
}

void* TBibliothequeDynamique::Symbole(const char* ANom) const {
  if (FModule == nullptr) return nullptr;
  return ::dlsym(FModule, ANom);
}

void TBibliothequeDynamique::Decharger() {
  if (FModule == nullptr) return;
  ::dlclose(FModule);
  FModule = nullptr;
}

namespace {

std::string DossierNatif(const std::string& AChemin) {
  const size_t barre = AChemin.find_last_of('/');
  if (barre == std::string::npos) return ".";
  if (barre == 0) return "/";
  return AChemin.substr(0, barre);
}

// True when the group or everyone may write; false with AErreur set when the
// entry cannot be examined.
bool ModifiableParAutrui(const std::string& AChemin, bool& AModifiable) {
  struct stat etat {};
  if (::stat(AChemin.c_str(), &etat) != 0) {
    SetLastError(errno);
    return false;
  }
  AModifiable = (etat.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  return true;
}

}  // namespace

TypeRisqueChargement RisqueChargement(ChaineVue AChemin) {
  const std::string chemin = CheminNatif(AChemin);
  if (chemin.empty() || chemin.front() != '/') return TypeRisqueChargement::CheminRelatif;
  const std::unique_ptr<char, decltype(&std::free)> reel(::realpath(chemin.c_str(), nullptr), &std::free);
  if (!reel) {
    SetLastError(errno);
    return TypeRisqueChargement::Inaccessible;
  }
  bool modifiable = false;
  if (!ModifiableParAutrui(reel.get(), modifiable)) return TypeRisqueChargement::Inaccessible;
  if (modifiable) return TypeRisqueChargement::FichierModifiableParAutrui;
  // The folder as named decides which file the name reaches; the folder of
  // the file reached decides what that file holds.
  for (const std::string& dossier : {DossierNatif(chemin), DossierNatif(reel.get())}) {
    if (!ModifiableParAutrui(dossier, modifiable)) return TypeRisqueChargement::Inaccessible;
    if (modifiable) return TypeRisqueChargement::DossierModifiableParAutrui;
  }
  return TypeRisqueChargement::Aucun;
}
