#pragma once
// TProgressionTerminal: the progress of the client data module's work (the
// download of the published base, its reading) when no window shows it and
// a person watches the program in its terminal (SuiviTerminal): a line
// "<text> <n> %" each time the value passes another quarter of the way from
// the minimum to the maximum, up to 100 %. A new text or a new range starts
// the count again. It is never interrupted. Counted; main thread only.
#include <cstdint>

#include "datacore/Progression.h"
#include "foundation/ObjetInterfacable.h"

class TProgressionTerminal : public TObjetInterfacable, public IProgression {
  MK_CLASSE(TProgressionTerminal);

 public:
  explicit TProgressionTerminal(const Chaine& ATexte);

  bool EstInterrompu() override { return false; }
  void SetTexte(const Chaine& ATexte) override;
  void SetTexteInfoProgression(const Chaine&) override {}
  void SetValeur(uint32_t AValeur) override;
  void SetValeurMin(uint32_t AValeur) override;
  void SetValeurMax(uint32_t AValeur) override;
  void Avancer(uint32_t APas) override;
  void SetOptions(TypeOptionsProgression AOptions) override { FOptions = AOptions; }
  TypeOptionsProgression GetOptions() override { return FOptions; }
  void Afficher() override {}
  void Masquer() override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // Writes the line of the quarter the value has reached, when it is a new
  // one.
  void Signaler();

  Chaine FTexte;
  uint32_t FValeur = 0;
  uint32_t FMin = 0;
  uint32_t FMax = 0;
  // The last quarter written (0: none yet).
  int32_t FQuartEcrit = 0;
  TypeOptionsProgression FOptions = 0;
};
