#include "web/CleIdentiteICal.h"

#include <mutex>
#include <optional>

#include "foundation/Cryptage.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "platform/Crypto.h"
#include "web/NoeudsParametres.h"

namespace CleIdentiteICal {

namespace {

namespace NP = NoeudsParametres;

const Chaine kGroupe = u"PARAMETRESICAL";
constexpr char16_t kElementCle[] = u"CLE";
constexpr int32_t cVersion = 1;
// The scrambled field: the 4-byte prefix, then the key.
constexpr int32_t cTailleChamp = 4 + static_cast<int32_t>(sizeof(TypeCleChiffrement));

std::mutex& Verrou() {
  static std::mutex verrou;
  return verrou;
}

std::optional<TypeCleChiffrement>& CleEnUsage() {
  static std::optional<TypeCleChiffrement> cle;
  return cle;
}

TypeCleChiffrement Tirer() {
  TypeCleChiffrement cle{};
  if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), cle.data(), cle.size()))
    throw EExceptionChiffrement(DerniereErreurCrypto().Code, DerniereErreurCrypto().Message);
  return cle;
}

bool Lire(IPersistanceParametresApplicatif& APersistance, TypeCleChiffrement& ACle) {
  IDOMElement groupe;
  int32_t version = 0;
  bool recupere = false;
  if (!APersistance.LireNoeud(kGroupe, groupe, version, recupere)) return false;
  Chaine hexa;
  if (!NP::LireTexte(groupe, kElementCle, hexa)) return false;
  uint8_t champ[cTailleChamp];
  if (!Cryptage::TryHexaEnBinaire(hexa, champ, cTailleChamp)) return false;
  Cryptage::DecrypterChamp(champ, cTailleChamp, ACle.data(), false, static_cast<int32_t>(ACle.size()));
  return true;
}

bool Ecrire(IPersistanceParametresApplicatif& APersistance, const TypeCleChiffrement& ACle) {
  uint8_t champ[cTailleChamp];
  Cryptage::CrypterChamp(ACle.data(), static_cast<int32_t>(ACle.size()), champ, false, cTailleChamp);
  IDOMElement groupe;
  APersistance.NoeudAEcrire(kGroupe, cVersion, groupe, true);
  NP::Ecrire(groupe, kElementCle, Cryptage::BinaireEnHexa(champ, cTailleChamp));
  return APersistance.Enregistrer();
}

}  // namespace

bool Initialiser(IPersistanceParametresApplicatif* APersistance) {
  TypeCleChiffrement cle{};
  bool enregistree = true;
  if (APersistance == nullptr || !Lire(*APersistance, cle)) {
    cle = Tirer();
    if (APersistance != nullptr) enregistree = Ecrire(*APersistance, cle);
  }
  Definir(cle);
  return enregistree;
}

TypeCleChiffrement Cle() {
  std::lock_guard<std::mutex> verrou(Verrou());
  std::optional<TypeCleChiffrement>& cle = CleEnUsage();
  if (!cle) cle = Tirer();
  return *cle;
}

void Definir(const TypeCleChiffrement& ACle) {
  std::lock_guard<std::mutex> verrou(Verrou());
  CleEnUsage() = ACle;
}

}  // namespace CleIdentiteICal
