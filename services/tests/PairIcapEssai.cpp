#include "services/tests/PairIcapEssai.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

bool TPairIcapEssai::Demarrer() {
  const char* source = std::getenv("MK_SOURCE_DIR");
  const std::string racine = source != nullptr ? source : "../..";
  if (!FProcessus.Lancer({"/usr/bin/python3", racine + "/tools/PairIcap/pair_icap.py"})) {
    FErreur = "python3 tools/PairIcap/pair_icap.py ne démarre pas";
    return false;
  }
  FDemarre = true;
  std::string ligne;
  // The peer's start loads ClamAV's engine: some seconds on a loaded machine.
  if (!FProcessus.LireLigne(ligne, std::chrono::seconds(30))) {
    FErreur = "le pair ICAP n'a pas démarré (sa sortie d'erreur le dit)";
    Arreter();
    return false;
  }
  unsigned port = 0;
  int pid = 0;
  if (std::sscanf(ligne.c_str(), "PORT %u PID %d", &port, &pid) != 2 || port == 0 || port > 65535) {
    FErreur = "réponse inattendue de tools/PairIcap/pair_icap.py";
    Arreter();
    return false;
  }
  FPort = static_cast<uint16_t>(port);
  return true;
}

void TPairIcapEssai::Arreter() {
  if (!FDemarre) return;
  FProcessus.Terminer();
  FDemarre = false;
  FPort = 0;
}
