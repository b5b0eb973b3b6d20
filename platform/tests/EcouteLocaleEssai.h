#pragma once
// A listening TCP socket of the tests on 127.0.0.1, on a port the system
// chooses: its descriptor, the port in APort. Throws when it cannot listen.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

inline int OuvrirEcouteLocaleEssai(uint16_t& APort, int AFile = 8) {
  const int ecoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (ecoute < 0) throw std::runtime_error("socket");
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof(adresse);
  if (::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0 || ::listen(ecoute, AFile) != 0 ||
      ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
    ::close(ecoute);
    throw std::runtime_error("bind");
  }
  APort = ntohs(adresse.sin_port);
  return ecoute;
}
