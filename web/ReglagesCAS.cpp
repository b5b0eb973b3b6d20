#include "web/ReglagesCAS.h"

#include <optional>

#include "foundation/CryptographieMS.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "platform/Crypto.h"
#include "web/NoeudsParametres.h"

namespace ReglagesCAS {

namespace {

namespace NP = NoeudsParametres;

const Chaine kGroupe = u"REGLAGESCAS";
constexpr char16_t kTexteControle[] = u"TEXTECONTROLE";
constexpr char16_t kCodePostalDifferent[] = u"CODEPOSTALDIFFERENT";
constexpr int32_t cVersion = 1;

std::optional<TypeReglagesCAS>& EnUsage() {
  static std::optional<TypeReglagesCAS> reglages;
  return reglages;
}

bool Lire(IPersistanceParametresApplicatif& APersistance, TypeReglagesCAS& AReglages) {
  IDOMElement groupe;
  int32_t version = 0;
  bool recupere = false;
  if (!APersistance.LireNoeud(kGroupe, groupe, version, recupere)) return false;
  AReglages.AccepterCodePostalDifferent = NP::LireBooleen(groupe, kCodePostalDifferent, false);
  return NP::LireTexte(groupe, kTexteControle, AReglages.TexteControle) &&
         static_cast<int32_t>(AReglages.TexteControle.size()) == cLongueurTexteControle;
}

bool Ecrire(IPersistanceParametresApplicatif& APersistance, const TypeReglagesCAS& AReglages) {
  IDOMElement groupe;
  APersistance.NoeudAEcrire(kGroupe, cVersion, groupe, true);
  NP::Ecrire(groupe, kTexteControle, AReglages.TexteControle);
  NP::EcrireBooleen(groupe, kCodePostalDifferent, AReglages.AccepterCodePostalDifferent);
  return APersistance.Enregistrer();
}

}  // namespace

Chaine TirerTexteControle() {
  static constexpr char16_t kAlphabet[] = u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  constexpr uint32_t cTailleAlphabet = sizeof(kAlphabet) / sizeof(kAlphabet[0]) - 1;
  Chaine texte;
  while (static_cast<int32_t>(texte.size()) < cLongueurTexteControle) {
    uint8_t octet = 0;
    if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), &octet, 1))
      throw EExceptionChiffrement(DerniereErreurCrypto().Code, DerniereErreurCrypto().Message);
    // Bytes past the last whole multiple of the alphabet are drawn again, so
    // that every character is as likely.
    if (octet < 256 - 256 % cTailleAlphabet) texte += kAlphabet[octet % cTailleAlphabet];
  }
  return texte;
}

bool Initialiser(IPersistanceParametresApplicatif* APersistance) {
  TypeReglagesCAS reglages;
  bool enregistre = true;
  if (APersistance == nullptr || !Lire(*APersistance, reglages)) {
    reglages.TexteControle = TirerTexteControle();
    if (APersistance != nullptr) enregistre = Ecrire(*APersistance, reglages);
  }
  EnUsage() = reglages;
  return enregistre;
}

TypeReglagesCAS Reglages() {
  std::optional<TypeReglagesCAS>& reglages = EnUsage();
  if (!reglages) reglages = TypeReglagesCAS{TirerTexteControle(), false};
  return *reglages;
}

void Definir(const TypeReglagesCAS& AReglages, IPersistanceParametresApplicatif* APersistance) {
  EnUsage() = AReglages;
  if (APersistance != nullptr) Ecrire(*APersistance, AReglages);
}

}  // namespace ReglagesCAS
