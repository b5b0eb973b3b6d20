#include "platform/ExponentiationModulaire.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>

namespace {

struct TLibererBN {
  void operator()(BIGNUM* ANombre) const { BN_clear_free(ANombre); }
};
using TBN = std::unique_ptr<BIGNUM, TLibererBN>;

TBN DepuisOctets(const TypeNombre2048& AOctets) {
  return TBN(BN_lebin2bn(AOctets.data(), static_cast<int>(AOctets.size()), nullptr));
}

bool VersOctets(const BIGNUM* ANombre, TypeNombre2048& AOctets) {
  if (ANombre == nullptr || BN_num_bytes(ANombre) > static_cast<int>(AOctets.size())) return false;
  return BN_bn2lebinpad(ANombre, AOctets.data(), static_cast<int>(AOctets.size())) == static_cast<int>(AOctets.size());
}

}  // namespace

bool ExponentiationModulaire2048(const TypeNombre2048& ABase, const TypeNombre2048& AExposant,
                                 const TypeNombre2048& AModule, TypeNombre2048& AResultat) {
  TBN base = DepuisOctets(ABase), exposant = DepuisOctets(AExposant), module = DepuisOctets(AModule);
  if (!base || !exposant || !module || BN_is_zero(module.get()) || !BN_is_odd(module.get())) return false;
  std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> contexte(BN_CTX_new(), &BN_CTX_free);
  TBN resultat(BN_new());
  if (!contexte || !resultat) return false;
  // The exponent may be the private one: the constant-time path.
  BN_set_flags(exposant.get(), BN_FLG_CONSTTIME);
  if (BN_mod_exp(resultat.get(), base.get(), exposant.get(), module.get(), contexte.get()) != 1) return false;
  TypeNombre2048 octets{};
  if (!VersOctets(resultat.get(), octets)) return false;
  AResultat = octets;
  return true;
}

bool GenererPaireExposants2048(TypePaireExposants2048& APaire) {
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> contexte(
      EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), &EVP_PKEY_CTX_free);
  if (!contexte || EVP_PKEY_keygen_init(contexte.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_keygen_bits(contexte.get(), 2048) != 1)
    return false;
  EVP_PKEY* brute = nullptr;
  if (EVP_PKEY_generate(contexte.get(), &brute) != 1) return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> cle(brute, &EVP_PKEY_free);
  BIGNUM *n = nullptr, *e = nullptr, *d = nullptr;
  const bool lus = EVP_PKEY_get_bn_param(cle.get(), OSSL_PKEY_PARAM_RSA_N, &n) == 1 &&
                   EVP_PKEY_get_bn_param(cle.get(), OSSL_PKEY_PARAM_RSA_E, &e) == 1 &&
                   EVP_PKEY_get_bn_param(cle.get(), OSSL_PKEY_PARAM_RSA_D, &d) == 1;
  TBN module(n), exposantE(e), exposantD(d);
  if (!lus || BN_num_bits(module.get()) != 2048) return false;
  TypePaireExposants2048 paire;
  if (!VersOctets(module.get(), paire.Module) || !VersOctets(exposantE.get(), paire.ExposantChiffrement) ||
      !VersOctets(exposantD.get(), paire.ExposantDechiffrement))
    return false;
  APaire = paire;
  return true;
}
