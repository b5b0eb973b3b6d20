#include "platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

struct TContexteCrypto {
  EVP_MD* MD5 = nullptr;
  EVP_MD* SHA256 = nullptr;
  EVP_CIPHER* AESECB = nullptr;
  EVP_CIPHER* AESCBC = nullptr;
};

struct THachageCrypto {
  EVP_MD_CTX* Contexte = nullptr;
  bool Termine = false;
};

struct TCleCrypto {
  uint32_t Algorithme = 0;
  uint8_t Cle[kTailleCleCrypto] = {};
  // AES: the mode, the vector set on the key and the running CBC chaining.
  uint32_t Mode = kModeChiffrementCBC;
  uint8_t IV[16] = {};
  uint8_t Chainage[16] = {};
  EVP_CIPHER* AESECB = nullptr;
  EVP_CIPHER* AESCBC = nullptr;
  // AES: a cipher context per direction with the key set, made at the first
  // call in that direction, so that the key schedule is worked out once per
  // key rather than at every call (a row token takes four one-block calls).
  // Dropped when the mode changes, freed (and wiped) with the key. An ECB key
  // may be shared by threads (the paths' cipher, the gadget tokens' key): a
  // call takes the contexts only when no other call holds them, and works
  // on a context of its own otherwise.
  std::mutex ContextesPris;
  EVP_CIPHER_CTX* ContexteChiffrement = nullptr;
  EVP_CIPHER_CTX* ContexteDechiffrement = nullptr;
  // RC4: the running key stream.
  TEtatRC4 RC4{};
};

const char16_t* const kNomFournisseurCrypto = u"OpenSSL default";

namespace {

thread_local TErreurCrypto gDerniereErreurCrypto;

bool EchecPosix(int ACode) {
  gDerniereErreurCrypto.Code = static_cast<uint32_t>(ACode);
  gDerniereErreurCrypto.Message = DepuisUtf8(std::system_category().message(ACode));
  return false;
}

// Takes the reason out of OpenSSL's error queue of this thread.
bool EchecOpenSsl() {
  const unsigned long code = ERR_peek_last_error();
  if (code == 0) return EchecPosix(EIO);
  char texte[256];
  ERR_error_string_n(code, texte, sizeof texte);
  ERR_clear_error();
  gDerniereErreurCrypto.Code = static_cast<uint32_t>(code);
  gDerniereErreurCrypto.Message = DepuisUtf8(texte);
  return false;
}

void EcrireU32(uint8_t* ADestination, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) ADestination[i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

uint32_t LireU32(const uint8_t* ASource) {
  uint32_t valeur = 0;
  for (int i = 3; i >= 0; --i) valeur = (valeur << 8) | ASource[i];
  return valeur;
}

void RepartirAuVecteur(TCleCrypto& ACle) { std::memcpy(ACle.Chainage, ACle.IV, sizeof ACle.IV); }

TCleCrypto* NouvelleCle(TContexteCrypto* AContexte, uint32_t AAlgorithme, const uint8_t* ACle) {
  auto* cle = new TCleCrypto;
  cle->Algorithme = AAlgorithme;
  std::memcpy(cle->Cle, ACle, kTailleCleCrypto);
  if (AAlgorithme == kAlgorithmeAES128) {
    EVP_CIPHER_up_ref(AContexte->AESECB);
    cle->AESECB = AContexte->AESECB;
    EVP_CIPHER_up_ref(AContexte->AESCBC);
    cle->AESCBC = AContexte->AESCBC;
  } else {
    InitialiserRC4(cle->RC4, cle->Cle, kTailleCleCrypto);
  }
  return cle;
}

void LibererContextesAES(TCleCrypto& ACle) {
  EVP_CIPHER_CTX_free(ACle.ContexteChiffrement);
  EVP_CIPHER_CTX_free(ACle.ContexteDechiffrement);
  ACle.ContexteChiffrement = nullptr;
  ACle.ContexteDechiffrement = nullptr;
}

// A new context keyed for the direction, from AVecteur (nil in ECB mode);
// null on failure.
EVP_CIPHER_CTX* NouveauContexteAES(const TCleCrypto& ACle, bool AChiffrer, const uint8_t* AVecteur) {
  EVP_CIPHER_CTX* contexte = EVP_CIPHER_CTX_new();
  if (contexte != nullptr &&
      EVP_CipherInit_ex2(contexte, ACle.Mode == kModeChiffrementCBC ? ACle.AESCBC : ACle.AESECB, ACle.Cle, AVecteur,
                         AChiffrer ? 1 : 0, nullptr) == 1)
    return contexte;
  EVP_CIPHER_CTX_free(contexte);
  return nullptr;
}

// The key's context for the direction, ready for a new operation from
// AVecteur: made at its first use, then only restarted, which keeps the
// key schedule. Null on failure. The caller holds ContextesPris.
EVP_CIPHER_CTX* ContexteAES(TCleCrypto& ACle, bool AChiffrer, const uint8_t* AVecteur) {
  EVP_CIPHER_CTX*& contexte = AChiffrer ? ACle.ContexteChiffrement : ACle.ContexteDechiffrement;
  if (contexte == nullptr) return contexte = NouveauContexteAES(ACle, AChiffrer, AVecteur);
  if (EVP_CipherInit_ex2(contexte, nullptr, nullptr, AVecteur, AChiffrer ? 1 : 0, nullptr) == 1) return contexte;
  // A context that failed is not kept: the next call starts a fresh one.
  EVP_CIPHER_CTX_free(contexte);
  contexte = nullptr;
  return nullptr;
}

bool OperationAES(TCleCrypto& ACle, bool AChiffrer, bool AFinal, uint8_t* ADonnees, uint32_t& ATaille,
                  uint32_t ATailleBuffer) {
  if (ATaille > static_cast<uint32_t>(INT_MAX) - 16) return EchecPosix(EINVAL);
  if ((!AFinal || !AChiffrer) && ATaille % 16 != 0) return EchecPosix(EINVAL);
  if (AChiffrer && AFinal && (ATaille / 16 + 1) * 16 > ATailleBuffer) return EchecPosix(ENOBUFS);
  const bool cbc = ACle.Mode == kModeChiffrementCBC;
  uint8_t dernierBlocChiffre[16];
  if (cbc && !AChiffrer && ATaille >= 16) std::memcpy(dernierBlocChiffre, ADonnees + ATaille - 16, 16);

  const uint8_t* vecteur = cbc ? ACle.Chainage : nullptr;
  std::unique_lock<std::mutex> contextesPris(ACle.ContextesPris, std::try_to_lock);
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> propre(nullptr, EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* contexte = nullptr;
  if (contextesPris.owns_lock()) {
    contexte = ContexteAES(ACle, AChiffrer, vecteur);
  } else {
    propre.reset(NouveauContexteAES(ACle, AChiffrer, vecteur));
    contexte = propre.get();
  }
  if (contexte == nullptr) {
    if (AFinal) RepartirAuVecteur(ACle);
    return EchecOpenSsl();
  }
  int tailleMaj = 0;
  int tailleFin = 0;
  bool reussi = EVP_CIPHER_CTX_set_padding(contexte, AFinal ? 1 : 0) == 1;
  // Whole blocks without padding are worked in place: nothing is held back
  // and nothing can be refused. With padding the result goes through a
  // buffer of its own, so that a refused decipherment (a wrong key, damaged
  // data) leaves the caller's bytes as they were.
  std::vector<uint8_t> sortie;
  uint8_t rien[16];
  uint8_t* destination = ADonnees != nullptr ? ADonnees : rien;
  if (AFinal) {
    sortie.resize(ATaille + 16);
    destination = sortie.data();
  }
  reussi = reussi &&
           EVP_CipherUpdate(contexte, destination, &tailleMaj, ADonnees, static_cast<int>(ATaille)) == 1 &&
           EVP_CipherFinal_ex(contexte, destination + tailleMaj, &tailleFin) == 1;
  const auto taille = static_cast<uint32_t>(tailleMaj + tailleFin);
  if (AFinal) {
    if (reussi) std::memcpy(ADonnees, sortie.data(), taille);
    OPENSSL_cleanse(sortie.data(), sortie.size());
  }
  if (!reussi) {
    if (AFinal) RepartirAuVecteur(ACle);
    return EchecOpenSsl();
  }
  if (AFinal) {
    RepartirAuVecteur(ACle);
  } else if (cbc && taille >= 16) {
    std::memcpy(ACle.Chainage, AChiffrer ? ADonnees + taille - 16 : dernierBlocChiffre, 16);
  }
  ATaille = taille;
  return true;
}

bool OperationRC4(TCleCrypto& ACle, bool AFinal, uint8_t* ADonnees, uint32_t& ATaille, uint32_t ATailleBuffer) {
  if (ATaille > ATailleBuffer) return EchecPosix(ENOBUFS);
  AppliquerRC4(ACle.RC4, ADonnees, ATaille);
  if (AFinal) InitialiserRC4(ACle.RC4, ACle.Cle, kTailleCleCrypto);
  return true;
}

}  // namespace

TErreurCrypto DerniereErreurCrypto() { return gDerniereErreurCrypto; }

// ------------------------------------------------------------------ context

TContexteCrypto* AcquerirContexteCrypto() {
  auto* contexte = new TContexteCrypto;
  contexte->MD5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  contexte->SHA256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  contexte->AESECB = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
  contexte->AESCBC = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  if (contexte->MD5 == nullptr || contexte->SHA256 == nullptr || contexte->AESECB == nullptr ||
      contexte->AESCBC == nullptr || RAND_status() != 1) {
    EchecOpenSsl();
    LibererContexteCrypto(contexte);
    return nullptr;
  }
  return contexte;
}

void LibererContexteCrypto(TContexteCrypto* AContexte) {
  if (AContexte == nullptr) return;
  EVP_MD_free(AContexte->MD5);
  EVP_MD_free(AContexte->SHA256);
  EVP_CIPHER_free(AContexte->AESECB);
  EVP_CIPHER_free(AContexte->AESCBC);
  delete AContexte;
}

bool GenererAleatoireCrypto(TContexteCrypto* AContexte, void* ABuffer, size_t ATaille) {
  if (AContexte == nullptr) return EchecPosix(EINVAL);
  auto* octets = static_cast<uint8_t*>(ABuffer);
  while (ATaille > 0) {
    const int n = ATaille > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(ATaille);
    if (RAND_bytes(octets, n) != 1) return EchecOpenSsl();
    octets += n;
    ATaille -= static_cast<size_t>(n);
  }
  return true;
}

// ------------------------------------------------------------------ digests

THachageCrypto* CreerHachageCrypto(TContexteCrypto* AContexte, uint32_t AAlgorithme) {
  if (AContexte == nullptr) {
    EchecPosix(EINVAL);
    return nullptr;
  }
  const EVP_MD* algorithme = nullptr;
  if (AAlgorithme == kAlgorithmeMD5) algorithme = AContexte->MD5;
  if (AAlgorithme == kAlgorithmeSHA256) algorithme = AContexte->SHA256;
  if (algorithme == nullptr) {
    EchecPosix(EINVAL);
    return nullptr;
  }
  EVP_MD_CTX* contexte = EVP_MD_CTX_new();
  if (contexte == nullptr || EVP_DigestInit_ex2(contexte, algorithme, nullptr) != 1) {
    EVP_MD_CTX_free(contexte);
    EchecOpenSsl();
    return nullptr;
  }
  auto* hachage = new THachageCrypto;
  hachage->Contexte = contexte;
  return hachage;
}

bool HacherDonneesCrypto(THachageCrypto* AHachage, const void* ADonnees, size_t ATaille) {
  if (AHachage == nullptr || AHachage->Termine) return EchecPosix(EINVAL);
  if (EVP_DigestUpdate(AHachage->Contexte, ADonnees, ATaille) != 1) return EchecOpenSsl();
  return true;
}

bool LireValeurHachageCrypto(THachageCrypto* AHachage, void* AValeur, uint32_t& ATaille) {
  if (AHachage == nullptr || AHachage->Termine) return EchecPosix(EINVAL);
  const int taille = EVP_MD_CTX_get_size(AHachage->Contexte);
  if (taille <= 0) return EchecOpenSsl();
  if (ATaille < static_cast<uint32_t>(taille)) {
    ATaille = static_cast<uint32_t>(taille);
    return EchecPosix(ENOBUFS);
  }
  unsigned int ecrit = 0;
  if (EVP_DigestFinal_ex(AHachage->Contexte, static_cast<unsigned char*>(AValeur), &ecrit) != 1)
    return EchecOpenSsl();
  AHachage->Termine = true;
  ATaille = ecrit;
  return true;
}

void DetruireHachageCrypto(THachageCrypto* AHachage) {
  if (AHachage == nullptr) return;
  EVP_MD_CTX_free(AHachage->Contexte);
  delete AHachage;
}

// --------------------------------------------------------------------- keys

TCleCrypto* ImporterCleCrypto(TContexteCrypto* AContexte, const void* ABlob, uint32_t ATailleBlob) {
  const auto* blob = static_cast<const uint8_t*>(ABlob);
  if (AContexte == nullptr || blob == nullptr || ATailleBlob != kTailleBlobCle ||
      blob[0] != kTypeBlobCleClaire || blob[1] != kVersionBlobCle || blob[2] != 0 || blob[3] != 0 ||
      LireU32(blob + 8) != kTailleCleCrypto) {
    EchecPosix(EINVAL);
    return nullptr;
  }
  const uint32_t algorithme = LireU32(blob + 4);
  if (algorithme != kAlgorithmeAES128 && algorithme != kAlgorithmeRC4) {
    EchecPosix(EINVAL);
    return nullptr;
  }
  return NouvelleCle(AContexte, algorithme, blob + 12);
}

TCleCrypto* GenererCleCrypto(TContexteCrypto* AContexte, uint32_t AAlgorithme) {
  if (AContexte == nullptr || (AAlgorithme != kAlgorithmeAES128 && AAlgorithme != kAlgorithmeRC4)) {
    EchecPosix(EINVAL);
    return nullptr;
  }
  uint8_t octets[kTailleCleCrypto];
  if (RAND_bytes(octets, sizeof octets) != 1) {
    EchecOpenSsl();
    return nullptr;
  }
  TCleCrypto* cle = NouvelleCle(AContexte, AAlgorithme, octets);
  OPENSSL_cleanse(octets, sizeof octets);
  return cle;
}

bool ExporterCleCrypto(const TCleCrypto* ACle, void* ABlob, uint32_t& ATaille) {
  if (ACle == nullptr) return EchecPosix(EINVAL);
  if (ATaille < kTailleBlobCle) {
    ATaille = kTailleBlobCle;
    return EchecPosix(ENOBUFS);
  }
  auto* blob = static_cast<uint8_t*>(ABlob);
  blob[0] = kTypeBlobCleClaire;
  blob[1] = kVersionBlobCle;
  blob[2] = 0;
  blob[3] = 0;
  EcrireU32(blob + 4, ACle->Algorithme);
  EcrireU32(blob + 8, kTailleCleCrypto);
  std::memcpy(blob + 12, ACle->Cle, kTailleCleCrypto);
  ATaille = kTailleBlobCle;
  return true;
}

void DetruireCleCrypto(TCleCrypto* ACle) {
  if (ACle == nullptr) return;
  LibererContextesAES(*ACle);
  EVP_CIPHER_free(ACle->AESECB);
  EVP_CIPHER_free(ACle->AESCBC);
  OPENSSL_cleanse(ACle->Cle, sizeof ACle->Cle);
  OPENSSL_cleanse(ACle->IV, sizeof ACle->IV);
  OPENSSL_cleanse(ACle->Chainage, sizeof ACle->Chainage);
  OPENSSL_cleanse(&ACle->RC4, sizeof ACle->RC4);
  delete ACle;
}

bool LireParametreCleCrypto(const TCleCrypto* ACle, uint32_t AParametre, void* AValeur, uint32_t& ATaille) {
  if (ACle == nullptr || ACle->Algorithme != kAlgorithmeAES128) return EchecPosix(EINVAL);
  switch (AParametre) {
    case kParametreCleIV:
      if (ATaille < sizeof ACle->IV) {
        ATaille = sizeof ACle->IV;
        return EchecPosix(ENOBUFS);
      }
      std::memcpy(AValeur, ACle->IV, sizeof ACle->IV);
      ATaille = sizeof ACle->IV;
      return true;
    case kParametreCleMode:
      if (ATaille < 4) {
        ATaille = 4;
        return EchecPosix(ENOBUFS);
      }
      EcrireU32(static_cast<uint8_t*>(AValeur), ACle->Mode);
      ATaille = 4;
      return true;
    default:
      return EchecPosix(EINVAL);
  }
}

bool EcrireParametreCleCrypto(TCleCrypto* ACle, uint32_t AParametre, const void* AValeur, uint32_t ATaille) {
  if (ACle == nullptr || ACle->Algorithme != kAlgorithmeAES128 || AValeur == nullptr) return EchecPosix(EINVAL);
  switch (AParametre) {
    case kParametreCleIV:
      if (ATaille != sizeof ACle->IV) return EchecPosix(EINVAL);
      std::memcpy(ACle->IV, AValeur, sizeof ACle->IV);
      break;
    case kParametreCleMode: {
      if (ATaille != 4) return EchecPosix(EINVAL);
      const uint32_t mode = LireU32(static_cast<const uint8_t*>(AValeur));
      if (mode != kModeChiffrementCBC && mode != kModeChiffrementECB) return EchecPosix(EINVAL);
      // The contexts were keyed for the other mode's cipher.
      if (mode != ACle->Mode) LibererContextesAES(*ACle);
      ACle->Mode = mode;
      break;
    }
    default:
      return EchecPosix(EINVAL);
  }
  RepartirAuVecteur(*ACle);
  return true;
}

bool ChiffrerCrypto(TCleCrypto* ACle, bool AFinal, void* ADonnees, uint32_t& ATailleDonnees,
                    uint32_t ATailleBuffer) {
  if (ACle == nullptr || (ADonnees == nullptr && ATailleBuffer > 0)) return EchecPosix(EINVAL);
  auto* octets = static_cast<uint8_t*>(ADonnees);
  if (ACle->Algorithme == kAlgorithmeRC4) return OperationRC4(*ACle, AFinal, octets, ATailleDonnees, ATailleBuffer);
  return OperationAES(*ACle, true, AFinal, octets, ATailleDonnees, ATailleBuffer);
}

bool DechiffrerCrypto(TCleCrypto* ACle, bool AFinal, void* ADonnees, uint32_t& ATailleDonnees) {
  if (ACle == nullptr || (ADonnees == nullptr && ATailleDonnees > 0)) return EchecPosix(EINVAL);
  auto* octets = static_cast<uint8_t*>(ADonnees);
  if (ACle->Algorithme == kAlgorithmeRC4) return OperationRC4(*ACle, AFinal, octets, ATailleDonnees, ATailleDonnees);
  return OperationAES(*ACle, false, AFinal, octets, ATailleDonnees, ATailleDonnees);
}

void EffacerMemoireCrypto(void* ADonnees, size_t ATaille) {
  if (ADonnees != nullptr) OPENSSL_cleanse(ADonnees, ATaille);
}

void EffacerSecret(Chaine& ASecret) {
  if (!ASecret.empty()) EffacerMemoireCrypto(ASecret.data(), ASecret.size() * sizeof(Char));
  ASecret.clear();
}

// ---------------------------------------------------------------------- RC4

bool InitialiserRC4(TEtatRC4& AEtat, const uint8_t* ACle, size_t ATailleCle) {
  if (ACle == nullptr || ATailleCle == 0 || ATailleCle > 256) return EchecPosix(EINVAL);
  for (int i = 0; i < 256; ++i) AEtat.S[i] = static_cast<uint8_t>(i);
  uint8_t j = 0;
  for (int i = 0; i < 256; ++i) {
    j = static_cast<uint8_t>(j + AEtat.S[i] + ACle[static_cast<size_t>(i) % ATailleCle]);
    std::swap(AEtat.S[i], AEtat.S[j]);
  }
  AEtat.I = 0;
  AEtat.J = 0;
  return true;
}

void AppliquerRC4(TEtatRC4& AEtat, uint8_t* ADonnees, size_t ATaille) {
  uint8_t i = AEtat.I;
  uint8_t j = AEtat.J;
  for (size_t n = 0; n < ATaille; ++n) {
    i = static_cast<uint8_t>(i + 1);
    j = static_cast<uint8_t>(j + AEtat.S[i]);
    std::swap(AEtat.S[i], AEtat.S[j]);
    ADonnees[n] ^= AEtat.S[static_cast<uint8_t>(AEtat.S[i] + AEtat.S[j])];
  }
  AEtat.I = i;
  AEtat.J = j;
}
