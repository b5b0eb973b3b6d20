#include "web/CleIdentiteICal.h"

#include <mutex>
#include <optional>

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
