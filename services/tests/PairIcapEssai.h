#pragma once
// The real ICAP anti-virus peer of the tests (c-icap with ClamAV's engine and
// a base that knows only the test string), started through
// tools/PairIcap/pair_icap.py, which keeps it in namespaces of its own and
// ends it by its process number when this object ends it or dies.
#include <cstdint>

#include "platform/ProcessusEnfant.h"

class TPairIcapEssai {
 public:
  // Starts the peer and waits until it accepts connections; false (with the
  // reason in Erreur) when it could not start.
  bool Demarrer();
  // Ends the peer; nothing when it does not run.
  void Arreter();
  uint16_t Port() const { return FPort; }
  const char* Erreur() const { return FErreur; }

 private:
  TProcessusEnfant FProcessus;
  uint16_t FPort = 0;
  bool FDemarre = false;
  const char* FErreur = "";
};
