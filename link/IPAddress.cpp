#include "link/IPAddress.h"

#include "foundation/Erreur.h"
#include "link/RessourcesLien.h"
#include "platform/AdressesIPv4.h"
#include "platform/Format.h"

namespace {

// Spaces, tabs and line breaks: an address typed in a settings field may
// carry any of them.
Chaine SansBlancs(ChaineVue ATexte) {
  Chaine resultat;
  for (Char c : ATexte)
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') resultat += c;
  return resultat;
}

}  // namespace

TIPAddress TIPAddress::Any() { return TIPAddress(0); }

TIPAddress TIPAddress::Loopback() { return *Parse(u"127.0.0.1"); }

TIPAddress TIPAddress::Broadcast() { return *Parse(u"255.255.255.255"); }

std::optional<TIPAddress> TIPAddress::Parse(ChaineVue ATexte) {
  const AnsiString texte = VersAnsi(SansBlancs(ATexte));
  if (texte == "255.255.255.255") return TIPAddress(-1);
  uint32_t valeur = 0;
  if (!ConvertirTexteIPv4(texte, valeur) || valeur == 0xFFFFFFFFu) return std::nullopt;
  return TIPAddress(static_cast<int32_t>(valeur));
}

bool TIPAddress::Parse(ChaineVue ATexte, uint8_t& AOctet1, uint8_t& AOctet2, uint8_t& AOctet3, uint8_t& AOctet4) {
  const std::optional<TIPAddress> adresse = Parse(ATexte);
  const uint32_t valeur = adresse ? static_cast<uint32_t>(adresse->FAddress) : 0;
  AOctet1 = static_cast<uint8_t>(valeur);
  AOctet2 = static_cast<uint8_t>(valeur >> 8);
  AOctet3 = static_cast<uint8_t>(valeur >> 16);
  AOctet4 = static_cast<uint8_t>(valeur >> 24);
  return adresse.has_value();
}

bool TIPAddress::TryParse(ChaineVue ATexte, Chaine& ATexteFormate, IPtr<IResultat>& AErreur) {
  const std::optional<TIPAddress> adresse = Parse(ATexte);
  if (!adresse) {
    ATexteFormate.clear();
    AErreur = NouvelleErreur(Format(LoadResString(rsLienAdresseInvalide), {Chaine(ATexte)}));
    return false;
  }
  ATexteFormate = adresse->ToString();
  AErreur = nullptr;
  return true;
}

bool TIPAddress::TryParse(ChaineVue ATexte, IPtr<IResultat>& AErreur) {
  Chaine texte;
  return TryParse(ATexte, texte, AErreur);
}

bool TIPAddress::Equal(const TIPAddress* A, const TIPAddress* B) {
  return A != nullptr && B != nullptr && A->FAddress == B->FAddress;
}

bool TIPAddress::IsLoopback() const { return (static_cast<uint32_t>(FAddress) & 0xFF) == 127; }

Chaine TIPAddress::ToString() const { return EnChaine(FAddress); }

Chaine TIPAddress::EnChaine(int32_t AAddress) { return TexteIPv4(static_cast<uint32_t>(AAddress)); }

int16_t TIPAddress::HostToNetworkOrder(int16_t AValeur) {
  return static_cast<int16_t>(__builtin_bswap16(static_cast<uint16_t>(AValeur)));
}
int32_t TIPAddress::HostToNetworkOrder(int32_t AValeur) {
  return static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(AValeur)));
}
int64_t TIPAddress::HostToNetworkOrder(int64_t AValeur) {
  return static_cast<int64_t>(__builtin_bswap64(static_cast<uint64_t>(AValeur)));
}
int16_t TIPAddress::NetworkToHostOrder(int16_t AValeur) { return HostToNetworkOrder(AValeur); }
int32_t TIPAddress::NetworkToHostOrder(int32_t AValeur) { return HostToNetworkOrder(AValeur); }
int64_t TIPAddress::NetworkToHostOrder(int64_t AValeur) { return HostToNetworkOrder(AValeur); }
