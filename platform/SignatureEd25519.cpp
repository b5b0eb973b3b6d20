#include "platform/SignatureEd25519.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cctype>
#include <memory>
#include <vector>

namespace {

struct TLibererCleEd25519 {
  void operator()(EVP_PKEY* ACle) const { EVP_PKEY_free(ACle); }
};
struct TLibererContexte {
  void operator()(EVP_MD_CTX* AContexte) const { EVP_MD_CTX_free(AContexte); }
};
using TCleEd25519 = std::unique_ptr<EVP_PKEY, TLibererCleEd25519>;

bool LireHexaSignature(std::string_view ATexte, std::vector<unsigned char>& AOctets) {
  auto chiffre = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  AOctets.clear();
  for (size_t i = 0; i + 1 < ATexte.size(); i += 2) {
    const int haut = chiffre(ATexte[i]);
    const int bas = chiffre(ATexte[i + 1]);
    if (haut < 0 || bas < 0) return false;
    AOctets.push_back(static_cast<unsigned char>(haut * 16 + bas));
  }
  return ATexte.size() % 2 == 0;
}

std::string_view SansBlancs(std::string_view ATexte) {
  while (!ATexte.empty() && std::isspace(static_cast<unsigned char>(ATexte.front()))) ATexte.remove_prefix(1);
  while (!ATexte.empty() && std::isspace(static_cast<unsigned char>(ATexte.back()))) ATexte.remove_suffix(1);
  return ATexte;
}

TCleEd25519 LireCle(std::string_view ATexte) {
  const std::string_view texte = SansBlancs(ATexte);
  if (texte.size() == 64) {
    std::vector<unsigned char> octets;
    if (!LireHexaSignature(texte, octets)) return nullptr;
    return TCleEd25519(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, octets.data(), octets.size()));
  }
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(texte.data(), static_cast<int>(texte.size())),
                                                &BIO_free);
  if (!bio) return nullptr;
  TCleEd25519 cle(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  if (!cle || EVP_PKEY_get_id(cle.get()) != EVP_PKEY_ED25519) return nullptr;
  return cle;
}

}  // namespace

bool VerifierSignatureEd25519(std::string_view AClePubliquePem, std::string_view ADonnees,
                              std::string_view ASignature) {
  if (ASignature.size() != 64) return false;
  const TCleEd25519 cle = LireCle(AClePubliquePem);
  if (!cle) return false;
  std::unique_ptr<EVP_MD_CTX, TLibererContexte> contexte(EVP_MD_CTX_new());
  if (!contexte || EVP_DigestVerifyInit(contexte.get(), nullptr, nullptr, nullptr, cle.get()) != 1) return false;
  return EVP_DigestVerify(contexte.get(), reinterpret_cast<const unsigned char*>(ASignature.data()), ASignature.size(),
                          reinterpret_cast<const unsigned char*>(ADonnees.data()), ADonnees.size()) == 1;
}
