#pragma once
// A free port of the loopback for a listener a test starts a moment later
// (its number goes into settings first). A port the system hands out for
// bind(0) comes from the ephemeral range, where every outgoing connection
// of the machine also takes its local port: under a parallel run that opens
// thousands of connections, one of them can take it before the listener
// binds. The port is drawn at random below that range instead, and kept
// only if it binds now.
#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

inline uint16_t PortLibreEssai() {
  int premierEphemere = 32768;
  if (FILE* plage = std::fopen("/proc/sys/net/ipv4/ip_local_port_range", "r")) {
    if (std::fscanf(plage, "%d", &premierEphemere) != 1) premierEphemere = 32768;
    std::fclose(plage);
  }
  constexpr int cPremier = 10000;
  const auto lie = [](uint16_t APort) -> uint16_t {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = htons(APort);
    socklen_t taille = sizeof(adresse);
    uint16_t port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &taille) == 0)
      port = ntohs(adresse.sin_port);
    ::close(s);
    return port;
  };
  if (premierEphemere > cPremier + 1000) {
    for (int essai = 0; essai < 200; ++essai) {
      uint32_t hasard = 0;
      if (::getrandom(&hasard, sizeof(hasard), 0) != sizeof(hasard)) break;
      const auto port = static_cast<uint16_t>(cPremier + hasard % static_cast<uint32_t>(premierEphemere - cPremier));
      if (lie(port) != 0) return port;
    }
  }
  return lie(0);
}
