#pragma once
// The handler a persistent base tells of the outcome of locking its files:
// it tries the opening modes it is given in turn; after each mode in which
// some files failed to open it calls Traiter (an exception raised there ends
// the opening), and once every file is open it calls SignalerOuverture.
// Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/ModeOuvertureFichier.h"
#include "foundation/Interface.h"

class TNetBase;
class TNetFichier;

class IGestionResultatVerrouillageFichier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{07A57DA9-114D-4937-9740-AE1461CDF69C}"_guid;
  // AModeSuivant: the mode the base tries next, GOF_Aucun after the last one.
  virtual void Traiter(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier AModeSuivant,
                       const std::vector<TNetFichier*>& AFichiersEnEchec) = 0;
  virtual void SignalerOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) = 0;

 protected:
  ~IGestionResultatVerrouillageFichier() = default;
};
