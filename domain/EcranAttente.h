#pragma once
// The wait screen that long work on the base shows while it runs: a text
// and a progress kind. The screens implement it and register their object
// in the extension registry under the interface's GUID when the program
// starts; without one (the server running as a service), nothing is shown.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IEcranAttente : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8D47AB56-3253-4BDC-954E-E92836646CDB}"_guid;
  virtual void Afficher(const Chaine& ATexte, int32_t AGenreProgression) = 0;
  virtual void Fermer() = 0;

 protected:
  ~IEcranAttente() = default;
};

// Shows the registered wait screen for the life of the object and closes
// it at the end, whatever the way out.
class TAffichageEcranAttente {
 public:
  TAffichageEcranAttente(const Chaine& ATexte, int32_t AGenreProgression);
  ~TAffichageEcranAttente();
  TAffichageEcranAttente(const TAffichageEcranAttente&) = delete;
  TAffichageEcranAttente& operator=(const TAffichageEcranAttente&) = delete;

 private:
  IPtr<IEcranAttente> FEcran;
};
