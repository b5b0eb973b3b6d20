#pragma once
// TIPAddress: an IPv4 address with its text conversions and byte-order
// helpers. The value is kept in network byte order, as the socket layer
// holds it: the first number of the dotted text is the lowest byte, so
// 192.168.0.1 is the value 0x0100A8C0.
#include <cstdint>
#include <optional>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IResultat;

class TIPAddress {
 public:
  // The IPv4 family, the only one the program uses.
  static constexpr int32_t FamilleIPv4 = 2;

  explicit TIPAddress(int32_t AAddress) : FAddress(AAddress) {}

  // 0.0.0.0, 127.0.0.1 and 255.255.255.255.
  static TIPAddress Any();
  static TIPAddress Loopback();
  static TIPAddress Broadcast();

  // Every blank of ATexte is removed and the rest converted to the 8-bit
  // code page; exactly "255.255.255.255" gives the all-ones address, any
  // other text goes through the system's IPv4 conversion. Nothing when it
  // fails: the all-ones value of a failed conversion is never an address.
  static std::optional<TIPAddress> Parse(ChaineVue ATexte);
  // The four numbers in text order; false and four zeros when ATexte is no
  // address.
  static bool Parse(ChaineVue ATexte, uint8_t& AOctet1, uint8_t& AOctet2, uint8_t& AOctet3, uint8_t& AOctet4);
  // Valid: the canonical dotted text and no error. Invalid: an empty text
  // and the error "la chaîne <ATexte> n'est pas une adresse valide".
  static bool TryParse(ChaineVue ATexte, Chaine& ATexteFormate, IPtr<IResultat>& AErreur);
  static bool TryParse(ChaineVue ATexte, IPtr<IResultat>& AErreur);

  // True when both exist and hold the same value.
  static bool Equal(const TIPAddress* A, const TIPAddress* B);

  int32_t GetAddressBytes() const { return FAddress; }
  int32_t GetAddressFamily() const { return FAddressFamily; }
  // The first number of the dotted text is 127.
  bool IsLoopback() const;
  Chaine ToString() const;
  static Chaine EnChaine(int32_t AAddress);

  // The platform is little-endian: both directions reverse the bytes.
  static int16_t HostToNetworkOrder(int16_t AValeur);
  static int32_t HostToNetworkOrder(int32_t AValeur);
  static int64_t HostToNetworkOrder(int64_t AValeur);
  static int16_t NetworkToHostOrder(int16_t AValeur);
  static int32_t NetworkToHostOrder(int32_t AValeur);
  static int64_t NetworkToHostOrder(int64_t AValeur);

 private:
  int32_t FAddress;
  int32_t FAddressFamily = FamilleIPv4;
};
