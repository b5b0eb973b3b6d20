#include "platform/AdressesIP.h"

#include <arpa/inet.h>

#include <string>

bool LireAdresseIP(TypeFamilleAdresseIP AFamille, ChaineVue ATexte, std::array<uint8_t, 16>& AOctets) {
  for (const Char c : ATexte)
    if (c < 0x21 || c > 0x7E) return false;
  const std::string texte = VersUtf8(ATexte);
  std::array<uint8_t, 16> octets{};
  const int famille = AFamille == TypeFamilleAdresseIP::FAI_IPv4 ? AF_INET : AF_INET6;
  if (inet_pton(famille, texte.c_str(), octets.data()) != 1) return false;
  AOctets = octets;
  return true;
}

Chaine TexteAdresseIP(TypeFamilleAdresseIP AFamille, const std::array<uint8_t, 16>& AOctets) {
  char texte[INET6_ADDRSTRLEN] = {};
  const int famille = AFamille == TypeFamilleAdresseIP::FAI_IPv4 ? AF_INET : AF_INET6;
  if (inet_ntop(famille, AOctets.data(), texte, sizeof(texte)) == nullptr) return Chaine();
  return DepuisUtf8(texte);
}
