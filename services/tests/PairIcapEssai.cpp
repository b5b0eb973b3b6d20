#include "platform/tests/DossierSourcesEssai.h"
#include "services/tests/PairIcapEssai.h"

#include <arpa/inet.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/ClientTcpBloquant.h"

namespace {

// True once a connection to 127.0.0.1:APort is refused: no worker of the peer
// holds its listening socket any more.
bool PortRefuse(uint16_t APort) {
  TClientTcpBloquant client;
  return !client.Connecter(htonl(INADDR_LOOPBACK), APort, 500) && client.Erreur() == ECONNREFUSED;
}

}  // namespace

bool TPairIcapEssai::Demarrer() {
  const std::string racine = DossierSourcesEssai();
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
  // The starter may be killed before its workers are gone (a loaded machine
  // slows their end): the peer is stopped once its port refuses connections.
  const auto echeance = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (FPort != 0 && !PortRefuse(FPort) && std::chrono::steady_clock::now() < echeance)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  FDemarre = false;
  FPort = 0;
}
