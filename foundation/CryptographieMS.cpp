#include "foundation/CryptographieMS.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "foundation/RessourcesFondation.h"
#include "platform/Crypto.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(EExceptionChiffrement, Exception, nullptr)
MK_DEFINIR_CLASSE(TSingletonCryptographieMS, TClasseFinalisable, nullptr)

namespace {

// Hashing and ciphers run on worker threads too: the first use takes the
// lock, later ones only read the pointer.
std::atomic<TContexteCrypto*> gContexte{nullptr};
std::mutex gVerrouAcquisition;

Chaine MessageChiffrement(uint32_t ACodeErreur, const Chaine& AMessageSysteme) {
  if (ACodeErreur == 0) return LoadResString(rsEchecChiffrement);
  return Format(LoadResString(rsEchecChiffrementCode), {ACodeErreur, AMessageSysteme});
}

}  // namespace

EExceptionChiffrement::EExceptionChiffrement(uint32_t ACodeErreur, const Chaine& AMessageSysteme)
    : Exception(MessageChiffrement(ACodeErreur, AMessageSysteme)) {}

void TSingletonCryptographieMS::Initialiser() {
  if (gContexte.load(std::memory_order_acquire) != nullptr) return;
  std::lock_guard<std::mutex> verrou(gVerrouAcquisition);
  if (gContexte.load(std::memory_order_acquire) != nullptr) return;
  TContexteCrypto* contexte = AcquerirContexteCrypto();
  if (contexte == nullptr)
    throw Exception(Format(LoadResString(rsFournisseurCryptoNonCharge), {kNomFournisseurCrypto}));
  gContexte.store(contexte, std::memory_order_release);
  EnregistrerFinalisation<TSingletonCryptographieMS>();
}

TContexteCrypto* TSingletonCryptographieMS::GetContexte() {
  Initialiser();
  return gContexte.load(std::memory_order_acquire);
}

void TSingletonCryptographieMS::Finaliser() {
  std::lock_guard<std::mutex> verrou(gVerrouAcquisition);
  LibererContexteCrypto(gContexte.exchange(nullptr, std::memory_order_acq_rel));
}

void LeverEchecChiffrement() {
  const TErreurCrypto erreur = DerniereErreurCrypto();
  throw EExceptionChiffrement(erreur.Code, erreur.Message);
}

void LeverEchecChiffrementTaille() { throw EExceptionChiffrement(0, Chaine()); }

TCleCrypto* ImporterCleChiffrement(uint32_t AAlgorithme, const TypeCleChiffrement& ACle) {
  TContexteCrypto* contexte = TSingletonCryptographieMS::GetContexte();
  uint8_t blob[kTailleBlobCle] = {kTypeBlobCleClaire, kVersionBlobCle, 0, 0};
  for (int i = 0; i < 4; ++i) {
    blob[4 + i] = static_cast<uint8_t>(AAlgorithme >> (8 * i));
    blob[8 + i] = static_cast<uint8_t>(kTailleCleCrypto >> (8 * i));
  }
  std::memcpy(blob + 12, ACle.data(), ACle.size());
  TCleCrypto* cle = ImporterCleCrypto(contexte, blob, sizeof blob);
  EffacerMemoireCrypto(blob, sizeof blob);
  if (cle == nullptr) LeverEchecChiffrement();
  return cle;
}

TCleCrypto* GenererCleChiffrement(uint32_t AAlgorithme) {
  TCleCrypto* cle = GenererCleCrypto(TSingletonCryptographieMS::GetContexte(), AAlgorithme);
  if (cle == nullptr) LeverEchecChiffrement();
  return cle;
}

TypeCleChiffrement ExporterCleChiffrement(const TCleCrypto* ACle) {
  uint8_t blob[kTailleBlobCle + 4];
  uint32_t taille = sizeof blob;
  if (!ExporterCleCrypto(ACle, blob, taille)) LeverEchecChiffrement();
  if (taille != kTailleBlobCle) {
    EffacerMemoireCrypto(blob, sizeof blob);
    LeverEchecChiffrementTaille();
  }
  TypeCleChiffrement cle;
  std::memcpy(cle.data(), blob + taille - cle.size(), cle.size());
  EffacerMemoireCrypto(blob, sizeof blob);
  return cle;
}
