#include "platform/CertificatsX509.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <ctime>
#include <memory>


namespace {

struct TLibererX509Lu {
  void operator()(X509* A) const { X509_free(A); }
};
struct TLibererBioLu {
  void operator()(BIO* A) const { BIO_free(A); }
};
struct TLibererPkcs12Lu {
  void operator()(PKCS12* A) const { PKCS12_free(A); }
};
using TX509Lu = std::unique_ptr<X509, TLibererX509Lu>;
using TBioLu = std::unique_ptr<BIO, TLibererBioLu>;
using TPkcs12Lu = std::unique_ptr<PKCS12, TLibererPkcs12Lu>;

int SansMotDePasseLecture(char*, int, int, void*) { return 0; }

TBioLu BioDe(std::string_view AOctets) {
  return TBioLu(BIO_new_mem_buf(AOctets.data(), static_cast<int>(AOctets.size())));
}

// The DER bytes alone: a PKCS #12 file is one DER structure, and trailing
// bytes make it a different file.
TPkcs12Lu LirePkcs12(std::string_view AOctets) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(AOctets.data());
  TPkcs12Lu paquet(d2i_PKCS12(nullptr, &p, static_cast<long>(AOctets.size())));
  if (paquet && p != reinterpret_cast<const unsigned char*>(AOctets.data()) + AOctets.size()) paquet.reset();
  ERR_clear_error();
  return paquet;
}

Chaine DerniereRaisonOpenSsl() {
  unsigned long code = 0;
  unsigned long derniere = 0;
  while ((code = ERR_get_error()) != 0) derniere = code;
  const char* raison = derniere != 0 ? ERR_reason_error_string(derniere) : nullptr;
  return raison != nullptr ? DepuisUtf8(raison) : Chaine();
}

Chaine NomEnLigne(X509_NAME* ANom) {
  TBioLu bio(BIO_new(BIO_s_mem()));
  X509_NAME_print_ex(bio.get(), ANom, 0, XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB);
  char* donnees = nullptr;
  const long taille = BIO_get_mem_data(bio.get(), &donnees);
  return DepuisUtf8(std::string_view(donnees, static_cast<size_t>(taille)));
}

Chaine DateEnTexte(const ASN1_TIME* ADate) {
  std::tm moment{};
  if (ADate == nullptr || ASN1_TIME_to_tm(ADate, &moment) != 1) return Chaine();
  char texte[32];
  std::snprintf(texte, sizeof(texte), "%02d/%02d/%04d %02d:%02d:%02d UTC", moment.tm_mday, moment.tm_mon + 1,
                moment.tm_year + 1900, moment.tm_hour, moment.tm_min, moment.tm_sec);
  return DepuisUtf8(texte);
}

bool AUsageAuthentificationServeur(X509* ACertificat) {
  int critique = 0;
  auto* usages =
      static_cast<EXTENDED_KEY_USAGE*>(X509_get_ext_d2i(ACertificat, NID_ext_key_usage, &critique, nullptr));
  if (usages == nullptr) {
    ERR_clear_error();
    return false;
  }
  bool trouve = false;
  for (int i = 0; i < sk_ASN1_OBJECT_num(usages) && !trouve; ++i) {
    char oid[80];
    OBJ_obj2txt(oid, sizeof(oid), sk_ASN1_OBJECT_value(usages, i), 1);
    trouve = std::string_view(oid) == "1.3.6.1.5.5.7.3.1";
  }
  EXTENDED_KEY_USAGE_free(usages);
  return trouve;
}

}  // namespace

bool EstPkcs12(std::string_view AOctets) { return static_cast<bool>(LirePkcs12(AOctets)); }

bool MotDePassePkcs12Correct(std::string_view AOctets, const Chaine& AMotDePasse) {
  TPkcs12Lu paquet = LirePkcs12(AOctets);
  if (!paquet) return false;
  if (!PKCS12_mac_present(paquet.get())) return true;
  std::string motDePasse = VersUtf8(AMotDePasse);
  const bool correct =
      PKCS12_verify_mac(paquet.get(), motDePasse.c_str(), static_cast<int>(motDePasse.size())) == 1 ||
      // An empty password may have been encoded as no password at all.
      (motDePasse.empty() && PKCS12_verify_mac(paquet.get(), nullptr, 0) == 1);
  OPENSSL_cleanse(motDePasse.data(), motDePasse.size());
  ERR_clear_error();
  return correct;
}

bool LireCertificatX509(std::string_view AOctets, std::string& APem, Chaine& ARaison) {
  ERR_clear_error();
  const unsigned char* p = reinterpret_cast<const unsigned char*>(AOctets.data());
  TX509Lu certificat(d2i_X509(nullptr, &p, static_cast<long>(AOctets.size())));
  if (!certificat) {
    ERR_clear_error();
    TBioLu bio = BioDe(AOctets);
    certificat.reset(PEM_read_bio_X509(bio.get(), nullptr, SansMotDePasseLecture, nullptr));
  }
  if (!certificat) {
    ARaison = DerniereRaisonOpenSsl();
    return false;
  }
  TBioLu sortie(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(sortie.get(), certificat.get());
  char* donnees = nullptr;
  const long taille = BIO_get_mem_data(sortie.get(), &donnees);
  APem.assign(donnees, static_cast<size_t>(taille));
  return true;
}

bool DecrireCertificat(std::string_view APem, TDescriptionCertificat& ADescription) {
  ERR_clear_error();
  TBioLu bio = BioDe(APem);
  TX509Lu certificat(PEM_read_bio_X509(bio.get(), nullptr, SansMotDePasseLecture, nullptr));
  if (!certificat) {
    ERR_clear_error();
    return false;
  }
  TDescriptionCertificat description;
  description.Empreinte.resize(EVP_MAX_MD_SIZE);
  unsigned int taille = 0;
  X509_digest(certificat.get(), EVP_sha1(), description.Empreinte.data(), &taille);
  description.Empreinte.resize(taille);
  description.Sujet = NomEnLigne(X509_get_subject_name(certificat.get()));
  description.Emetteur = NomEnLigne(X509_get_issuer_name(certificat.get()));
  description.DebutValidite = DateEnTexte(X509_get0_notBefore(certificat.get()));
  description.FinValidite = DateEnTexte(X509_get0_notAfter(certificat.get()));
  description.AuthentificationServeur = AUsageAuthentificationServeur(certificat.get());
  ADescription = std::move(description);
  return true;
}
