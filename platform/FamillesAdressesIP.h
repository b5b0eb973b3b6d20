#pragma once
// The address families the machine's interfaces carry (getifaddrs): an
// interface with an IPv4 address, one with an IPv6 address. A machine
// whose interfaces cannot be listed has neither.
struct TFamillesAdressesIP {
  bool IPv4 = false;
  bool IPv6 = false;
};

TFamillesAdressesIP FamillesAdressesIPLocales();
