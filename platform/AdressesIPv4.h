#pragma once
// The system's IPv4 helpers: dotted text to address and back, the machine's
// own IPv4 addresses and the service database. Addresses are 32-bit values in
// network byte order, as the socket layer holds them (the first number of
// the dotted text is the lowest byte).
#include <cstdint>
#include <vector>

#include "platform/Texte.h"

// The system's IPv4 text conversion: the dotted forms it accepts (a.b.c.d,
// and the shorter and octal or hexadecimal forms of the classic conversion).
// False when the text is no address; "255.255.255.255" converts.
bool ConvertirTexteIPv4(const AnsiString& ATexte, uint32_t& AAdresse);

// The dotted text of an address.
Chaine TexteIPv4(uint32_t AAdresse);

// The IPv4 addresses of the machine's interfaces (the loop-back one
// included); empty when the system cannot list them.
std::vector<uint32_t> AdressesIPv4Locales();

// The port of a service name in the system's service database for
// AProtocole ("tcp" or "udp"), in host order; false when the name is unknown.
bool PortDeService(const AnsiString& ANom, const char* AProtocole, uint16_t& APort);
