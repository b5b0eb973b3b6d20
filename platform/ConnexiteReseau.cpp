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
