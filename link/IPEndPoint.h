#pragma once
// TIPEndPoint: an IPv4 address with a port (host byte order), serialisable
// and convertible into the system's socket address.
//
// Complete form: the address value (int32, network order as kept) then, for
// the IPv4 family, the port in network order (16 bits). 10.0.0.1 port 49200
// is 0A 00 00 01, C0 30.
#include <cstdint>

#include "foundation/ObjetSerialisable.h"
#include "link/IPAddress.h"
#include "platform/SockAddrIn.h"

class TIPEndPoint : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TIPEndPoint, TObjetSerialisable);

 public:
  explicit TIPEndPoint(bool ALiberationAuto = false) : TObjetSerialisable(ALiberationAuto) {}
  TIPEndPoint(const TIPAddress& AAddress, uint16_t APort) : FAddress(AAddress), FPort(APort) {}

  const TIPAddress& Address() const { return FAddress; }
  uint16_t Port() const { return FPort; }
  int32_t Famille() const { return FAddress.GetAddressFamily(); }

  // Sixteen bytes: family 2, the port in network order, the address value,
  // eight zero bytes.
  TSockAddrIn VersSockAddr() const;
  // "10.0.0.1:49200".
  Chaine ToString() const;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 private:
  TIPAddress FAddress = TIPAddress::Any();
  uint16_t FPort = 0;
};
