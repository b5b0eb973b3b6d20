#include "platform/ConnexiteReseau.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

TConnexiteHote ConnexiteHote(ChaineVue AHote, uint16_t APort) {
  TConnexiteHote resultat;
  if (AHote.empty()) return resultat;
  addrinfo indications{};
  indications.ai_family = AF_UNSPEC;
  indications.ai_socktype = SOCK_DGRAM;
  addrinfo* adresses = nullptr;
  const std::string port = std::to_string(APort == 0 ? 443 : APort);
  if (getaddrinfo(VersUtf8(AHote).c_str(), port.c_str(), &indications, &adresses) != 0 || adresses == nullptr)
    return resultat;
  resultat.NomResolu = true;
  for (const addrinfo* a = adresses; a != nullptr && !resultat.Route; a = a->ai_next) {
    const int sock = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (sock < 0) continue;
    // A datagram socket's connect sends nothing: it only fixes the route.
    resultat.Route = connect(sock, a->ai_addr, a->ai_addrlen) == 0;
    close(sock);
  }
  freeaddrinfo(adresses);
  return resultat;
}

bool MachineConnectee() {
  // Addresses of the documentation ranges, outside any network of a
  // machine: only a route towards the rest of the world reaches them.
  for (const char* adresse : {"198.51.100.1", "2001:db8::1"}) {
    addrinfo indications{};
    indications.ai_family = AF_UNSPEC;
    indications.ai_socktype = SOCK_DGRAM;
    indications.ai_flags = AI_NUMERICHOST;
    addrinfo* adresses = nullptr;
    if (getaddrinfo(adresse, "443", &indications, &adresses) != 0 || adresses == nullptr) continue;
    const int sock = socket(adresses->ai_family, adresses->ai_socktype | SOCK_CLOEXEC, adresses->ai_protocol);
    bool route = false;
    if (sock >= 0) {
      route = connect(sock, adresses->ai_addr, adresses->ai_addrlen) == 0;
      close(sock);
    }
    freeaddrinfo(adresses);
    if (route) return true;
  }
  return false;
}
