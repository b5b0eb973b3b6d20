#include "platform/FamillesAdressesIP.h"

#include <ifaddrs.h>
#include <sys/socket.h>

TFamillesAdressesIP FamillesAdressesIPLocales() {
  TFamillesAdressesIP familles;
  ifaddrs* liste = nullptr;
  if (getifaddrs(&liste) != 0) return familles;
  for (ifaddrs* i = liste; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr) continue;
    if (i->ifa_addr->sa_family == AF_INET) familles.IPv4 = true;
    if (i->ifa_addr->sa_family == AF_INET6) familles.IPv6 = true;
  }
  freeifaddrs(liste);
  return familles;
}
