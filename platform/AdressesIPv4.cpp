#include "platform/AdressesIPv4.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>

bool ConvertirTexteIPv4(const AnsiString& ATexte, uint32_t& AAdresse) {
  in_addr adresse{};
  if (inet_aton(ATexte.c_str(), &adresse) == 0) return false;
  AAdresse = adresse.s_addr;
  return true;
}

Chaine TexteIPv4(uint32_t AAdresse) {
  in_addr adresse{};
  adresse.s_addr = AAdresse;
  char texte[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &adresse, texte, sizeof(texte));
  return DepuisAnsi(texte);
}

std::vector<uint32_t> AdressesIPv4Locales() {
  std::vector<uint32_t> adresses;
  ifaddrs* liste = nullptr;
  if (getifaddrs(&liste) != 0) return adresses;
  for (ifaddrs* i = liste; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
    adresses.push_back(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
  }
  freeifaddrs(liste);
  return adresses;
}

bool PortDeService(const AnsiString& ANom, const char* AProtocole, uint16_t& APort) {
  servent entree{};
  servent* trouve = nullptr;
  char tampon[1024];
  if (getservbyname_r(ANom.c_str(), AProtocole, &entree, tampon, sizeof(tampon), &trouve) != 0 || trouve == nullptr)
    return false;
  APort = ntohs(static_cast<uint16_t>(trouve->s_port));
  return true;
}
