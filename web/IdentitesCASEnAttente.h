#pragma once
// The CAS identities that the sign-on holds while their owner proves a
// password of the spaces (the double authentication of a first CAS
// connection). The CAS client deposits the validated identity and hands the
// browser only a nonce: 16 bytes of the cryptographic generator in
// hexadecimal, meaningless outside this table. The login's "DoubleAuth"
// (RequeteHttpAuthentification.h) takes the identity back with the nonce:
// once only, and only within the lifetime; a nonce unknown, used or expired
// binds nothing. The table keeps at most cMaximum identities, the oldest
// dropped first, so that no flood of sign-ons makes it grow without end.
// Main thread only.
#include <cstdint>
#include <deque>
#include <functional>

#include "foundation/ObjetInterfacable.h"
#include "web/RequeteHttpAuthentification.h"

class TIdentitesCASEnAttente : public TObjetInterfacable, public IIdentitesCASEnAttente {
  MK_CLASSE(TIdentitesCASEnAttente);

 public:
  static constexpr int64_t cDureeVieMs = 10 * 60 * 1000;
  static constexpr size_t cMaximum = 1000;

  // AHorloge: milliseconds of a monotonic clock (the steady clock when nil).
  // Free when unreferenced.
  explicit TIdentitesCASEnAttente(std::function<int64_t()> AHorloge = nullptr);

  // A new nonce standing for ALoginCAS. A generator failure raises
  // EExceptionChiffrement.
  Chaine Deposer(const Chaine& ALoginCAS);
  bool PrendreIdentite(const Chaine& ANonce, Chaine& ALoginCAS) override;
  size_t Nombre() const { return FIdentites.size(); }

  // The table registered program-wide (registered at the first call).
  static IPtr<TIdentitesCASEnAttente> Programme();
  // Removes the program-wide table (end of the program, tests).
  static void Retirer();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  struct TIdentite {
    Chaine Nonce;
    Chaine LoginCAS;
    int64_t Echeance;
  };
  void Purger();

  std::function<int64_t()> FHorloge;
  std::deque<TIdentite> FIdentites;
};
