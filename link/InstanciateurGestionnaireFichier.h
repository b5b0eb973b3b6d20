#pragma once
// The factory of the file managers that handle a base as a file on disk for
// the user interface. The program registers its factory in the extension
// registry; the default one makes none (a program without file handling).
// Main thread only.
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"

class TNetBase;

class IInstanciateurGestionnaireFichier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{84FB97C8-F8DF-428E-B98E-1E40233D615D}"_guid;
  // The file manager of ANomFichier over ANetBase, nil when none; the
  // caller owns it. AIHMGestionFichier: the user-interface side of file
  // handling.
  virtual TObject* Instancier(const Chaine& ANomFichier, TNetBase* ANetBase, IInterface* AIHMGestionFichier) = 0;

 protected:
  ~IInstanciateurGestionnaireFichier() = default;
};

// Freed when its last reference goes.
class TInstanciateurGestionnaireFichier : public TObjetInterfacable, public IInstanciateurGestionnaireFichier {
  MK_CLASSE(TInstanciateurGestionnaireFichier);

 public:
  TInstanciateurGestionnaireFichier() : TObjetInterfacable(true) {}
  // None.
  TObject* Instancier(const Chaine& ANomFichier, TNetBase* ANetBase, IInterface* AIHMGestionFichier) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// The registered factory, nil when none is; an object registered under the
// GUID without the interface raises the interface-conversion error.
IPtr<IInstanciateurGestionnaireFichier> InstanciateurGestionnaireFichier();
