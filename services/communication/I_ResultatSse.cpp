#include "services/communication/I_ResultatSse.h"

#include "platform/Conversions.h"

namespace {
// The port an ICAP server listens on unless told otherwise: the host is then
// written without it.
constexpr uint16_t cPortIcap = 1344;
}  // namespace

const TypeParametresSse C_ParametresSseParDefaut{false, Chaine(), 0, cPortIcap, u"C_ParametresSseParDefaut"};

Chaine TypeParametresSse::GetAdresse() const {
  // Network order: the first byte in memory is the first number.
  const auto* octets = reinterpret_cast<const uint8_t*>(&FAdresseIpServeur);
  return IntToStr(octets[0]) + u"." + IntToStr(octets[1]) + u"." + IntToStr(octets[2]) + u"." + IntToStr(octets[3]);
}

Chaine TypeParametresSse::GetPort() const { return IntToStr(FPortIpServeur); }

Chaine TypeParametresSse::GetHote() const {
  if (FPortIpServeur == cPortIcap) return GetAdresse();
  return GetAdresse() + u":" + GetPort();
}

Chaine TypeParametresSse::GetLibelleServeur() const {
  const Chaine hote = GetHote();
  if (FNomServeur.empty()) return hote;
  if (FNomServeur.find(hote) != Chaine::npos) return FNomServeur;
  return FNomServeur + u" (" + hote + u")";
}
