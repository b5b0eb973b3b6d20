#pragma once
// The system's strict text forms of IPv4 and IPv6 addresses (inet_pton and
// inet_ntop): "a.b.c.d" with four decimal numbers up to 255 for IPv4, the
// colon forms for IPv6. Addresses are their bytes in network order.
#include <array>
#include <cstdint>

#include "platform/Texte.h"

enum class TypeFamilleAdresseIP : uint8_t { FAI_IPv4, FAI_IPv6 };

// The bytes of the address (4 for IPv4, 16 for IPv6); false when the text
// is not an address of that family.
bool LireAdresseIP(TypeFamilleAdresseIP AFamille, ChaineVue ATexte, std::array<uint8_t, 16>& AOctets);
// The text of the address (the first 4 bytes for IPv4).
Chaine TexteAdresseIP(TypeFamilleAdresseIP AFamille, const std::array<uint8_t, 16>& AOctets);
