#include "link/IPEndPoint.h"

#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"
#include "platform/Conversions.h"

MK_DEFINIR_OBJET_SERIALISABLE(TIPEndPoint, TObjetSerialisable)

TSockAddrIn TIPEndPoint::VersSockAddr() const {
  TSockAddrIn adresse{};
  adresse.sin_family = static_cast<uint16_t>(Famille());
  adresse.sin_port = static_cast<uint16_t>(TIPAddress::HostToNetworkOrder(static_cast<int16_t>(FPort)));
  adresse.sin_addr = static_cast<uint32_t>(FAddress.GetAddressBytes());
  return adresse;
}

Chaine TIPEndPoint::ToString() const { return FAddress.ToString() + u":" + IntToStr(FPort); }

void TIPEndPoint::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  AFormatter->WriteLongInt(FAddress.GetAddressBytes());
  if (Famille() == TIPAddress::FamilleIPv4)
    AFormatter->WriteWord(static_cast<uint16_t>(TIPAddress::HostToNetworkOrder(static_cast<int16_t>(FPort))));
}

void TIPEndPoint::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  int32_t valeur = 0;
  ExigerLecture(AFormatter->ReadLongInt(valeur));
  FAddress = TIPAddress(valeur);
  uint16_t port = 0;
  ExigerLecture(AFormatter->ReadWord(port));
  FPort = static_cast<uint16_t>(TIPAddress::NetworkToHostOrder(static_cast<int16_t>(port)));
}
