#include "web/CleIdentiteICal.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "foundation/I_PersistanceParametresApplicatif.h"
#include "platform/Crypto.h"
#include "web/CleParametreBrouillee.h"

namespace CleIdentiteICal {

namespace {

const Chaine kGroupe = u"PARAMETRESICAL";
constexpr int32_t cVersion = 1;

std::mutex& Verrou() {
  static std::mutex verrou;
  return verrou;
}

std::optional<TypeCleChiffrement>& CleEnUsage() {
  static std::optional<TypeCleChiffrement> cle;
  return cle;
}

std::atomic<bool>& CleEnregistree() {
  static std::atomic<bool> enregistree{true};
  return enregistree;
}

TypeCleChiffrement Tirer() {
  TypeCleChiffrement cle{};
  if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), cle.data(), cle.size()))
    throw EExceptionChiffrement(DerniereErreurCrypto().Code, DerniereErreurCrypto().Message);
  return cle;
}

bool Lire(IPersistanceParametresApplicatif& APersistance, TypeCleChiffrement& ACle) {
  return CleParametreBrouillee::Lire(APersistance, kGroupe, ACle.data(), static_cast<int32_t>(ACle.size()));
}

bool Ecrire(IPersistanceParametresApplicatif& APersistance, const TypeCleChiffrement& ACle) {
  return CleParametreBrouillee::Ecrire(APersistance, kGroupe, cVersion, ACle.data(), static_cast<int32_t>(ACle.size()));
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
  CleEnregistree() = enregistree;
  return enregistree;
}

bool Enregistree() {
  if (CleEnregistree()) return true;
  // The group holding the key is in the document since Initialiser: a save
  // that succeeds now (space freed, the folder writable again) stores it.
  const IPtr<IPersistanceParametresApplicatif> persistance = PersistanceParametresApplicatif();
  TypeCleChiffrement lue{};
  if (persistance && persistance->Enregistrer() && Lire(*persistance, lue) && lue == Cle()) CleEnregistree() = true;
  return CleEnregistree();
}

TypeCleChiffrement Cle() {
  std::lock_guard<std::mutex> verrou(Verrou());
  std::optional<TypeCleChiffrement>& cle = CleEnUsage();
  if (!cle) cle = Tirer();
  return *cle;
}

void Definir(const TypeCleChiffrement& ACle) {
  {
    std::lock_guard<std::mutex> verrou(Verrou());
    CleEnUsage() = ACle;
  }
  CleEnregistree() = true;
}

}  // namespace CleIdentiteICal
