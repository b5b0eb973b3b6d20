#include "services/communication/ParametresAntiVirus.h"

#include <array>
#include <cstring>

#include "platform/AdressesIP.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "shell/IncidentsConfiguration.h"

MK_DEFINIR_CLASSE(TParametresAntiVirus, TObjetInterfacable, nullptr)

namespace {

const TResourceString rsAntiVirusParametresIncorrects{
    "services.AntiVirusParametresIncorrects",
    u"Paramètres de l'anti-virus incorrects (adresse \"%s\", port \"%s\") : "
    u"les fichiers ne seront pas analysés"};
const TResourceString rsAntiVirusDelaiIncorrect{
    "services.AntiVirusDelaiIncorrect",
    u"Délai de l'anti-virus incorrect (\"%s\") : chaque échange attendra %d secondes au plus"};

// The bounds of the exchange's time-out, in seconds: the scan holds the
// program's main thread while it waits.
constexpr int32_t cDelaiMinimal = 1;
constexpr int32_t cDelaiMaximal = 300;

// The text of the group's child ANom; empty when missing.
Chaine Valeur(const IDOMElement& AGroupe, const Chaine& ANom) {
  for (const IDOMNode& enfant : AGroupe.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == ANom) return Trim(enfant.Texte());
  return Chaine();
}

}  // namespace

TParametresAntiVirus::TParametresAntiVirus(IPersistanceParametresApplicatif* APersistance) : TObjetInterfacable(true) {
  if (APersistance != nullptr) Lire(*APersistance);
}

bool TParametresAntiVirus::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TParametresAntiVirus, IFournisseurParametresSse>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TParametresAntiVirus::Lire(IPersistanceParametresApplicatif& APersistance) {
  IDOMElement racine;
  APersistance.Racine(racine);
  if (!racine) return;
  IDOMElement groupe;
  for (const IDOMNode& enfant : racine.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == u"PARAMETRESANTIVIRUS") groupe = enfant;
  if (!groupe || Valeur(groupe, u"ACTIF") != u"1") return;
  const Chaine adresse = Valeur(groupe, u"ADRESSE");
  const Chaine port = Valeur(groupe, u"PORT");
  std::array<uint8_t, 16> octets{};
  int32_t numeroPort = 1344;
  if (!LireAdresseIP(TypeFamilleAdresseIP::FAI_IPv4, adresse, octets) ||
      (!port.empty() && (!TryStrToInt(port, numeroPort) || numeroPort < 1 || numeroPort > 65535))) {
    IncidentsConfiguration::Signaler(Format(LoadResString(rsAntiVirusParametresIncorrects), {adresse, port}));
    return;
  }
  // The address as the sockets API holds it: its bytes in network order.
  std::memcpy(&FParametres.FAdresseIpServeur, octets.data(), 4);
  FParametres.FPortIpServeur = static_cast<uint16_t>(numeroPort);
  FParametres.FNomServeur = Valeur(groupe, u"NOM");
  const Chaine typeClient = Valeur(groupe, u"TYPECLIENT");
  if (!typeClient.empty()) FParametres.FTypeDeClient = typeClient;
  const Chaine delai = Valeur(groupe, u"DELAI");
  int32_t secondes = 0;
  if (!delai.empty()) {
    if (TryStrToInt(delai, secondes) && secondes >= cDelaiMinimal && secondes <= cDelaiMaximal)
      FParametres.FDelaiMs = secondes * 1000;
    else
      IncidentsConfiguration::Signaler(Format(LoadResString(rsAntiVirusDelaiIncorrect),
                                              {delai, static_cast<int64_t>(FParametres.FDelaiMs / 1000)}));
  }
  FParametres.FInterrogerServeur = true;
}
