#pragma once
// The registry reader of the screens: integers under the local machine and
// the key Racine, with the same error flag and message as MkRegistre (no
// operation raises). One thread at a time per object.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/Texte.h"
#include "shell/MkRegistre.h"

namespace VCLRegis {

class TRegistre : public TObject {
  MK_CLASSE(TRegistre);

 public:
  TRegistre() = default;

  const Chaine& Racine() const { return FRacine; }
  void SetRacine(const Chaine& ARacine) { FRacine = ARacine; }
  bool WasError() const { return FWasError; }
  const Chaine& ErrorMessage() const { return FErrorMessage; }

  int32_t LireMachineClefInt(
      const Chaine& ANom, int32_t ADefaut,
      MkRegistre::TypeRegistreAlternatif aAlternate = MkRegistre::TypeRegistreAlternatif::RA_Defaut);

 private:
  Chaine FRacine;
  bool FWasError = false;
  Chaine FErrorMessage;
};

}  // namespace VCLRegis
