#include "platform/MagasinCertificats.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"
#include "platform/FichiersPrives.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(ECertificatError, Exception, nullptr)

namespace {

struct TLibererX509 {
  void operator()(X509* A) const { X509_free(A); }
};
struct TLibererCle {
  void operator()(EVP_PKEY* A) const { EVP_PKEY_free(A); }
};
struct TLibererBio {
  void operator()(BIO* A) const { BIO_free(A); }
};
using TX509 = std::unique_ptr<X509, TLibererX509>;
using TCle = std::unique_ptr<EVP_PKEY, TLibererCle>;
using TBio = std::unique_ptr<BIO, TLibererBio>;

int SansMotDePasseMagasin(char*, int, int, void*) { return 0; }

Chaine RaisonOpenSslMagasin() {
  unsigned long code = 0;
  unsigned long derniere = 0;
  while ((code = ERR_get_error()) != 0) derniere = code;
  if (derniere == 0) return Chaine();
  const char* raison = ERR_reason_error_string(derniere);
  return DepuisUtf8(raison != nullptr ? raison : "?");
}

TBio BioLecture(std::string_view AOctets) {
  return TBio(BIO_new_mem_buf(AOctets.data(), static_cast<int>(AOctets.size())));
}

std::string ContenuBio(BIO* ABio) {
  char* donnees = nullptr;
  const long taille = BIO_get_mem_data(ABio, &donnees);
  return std::string(donnees, static_cast<size_t>(taille));
}

std::vector<uint8_t> EmpreinteSha1(X509* ACertificat) {
  std::vector<uint8_t> empreinte(EVP_MAX_MD_SIZE);
  unsigned int taille = 0;
  X509_digest(ACertificat, EVP_sha1(), empreinte.data(), &taille);
  empreinte.resize(taille);
  return empreinte;
}

Chaine EntreeNom(X509_NAME* ANom, int ANid) {
  const int index = X509_NAME_get_index_by_NID(ANom, ANid, -1);
  if (index < 0) return Chaine();
  ASN1_STRING* valeur = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(ANom, index));
  unsigned char* utf8 = nullptr;
  const int taille = ASN1_STRING_to_UTF8(&utf8, valeur);
  if (taille < 0) return Chaine();
  Chaine texte = DepuisUtf8(std::string_view(reinterpret_cast<char*>(utf8), static_cast<size_t>(taille)));
  OPENSSL_free(utf8);
  return texte;
}

Chaine NomSimple(X509* ACertificat) {
  X509_NAME* sujet = X509_get_subject_name(ACertificat);
  for (const int nid : {NID_commonName, NID_organizationalUnitName, NID_organizationName, NID_pkcs9_emailAddress}) {
    Chaine nom = EntreeNom(sujet, nid);
    if (!nom.empty()) return nom;
  }
  if (X509_NAME_entry_count(sujet) == 0) return Chaine();
  return EntreeNom(sujet, OBJ_obj2nid(X509_NAME_ENTRY_get_object(X509_NAME_get_entry(sujet, 0))));
}

bool LireFichierMagasin(const Chaine& AChemin, std::string& AOctets) {
  std::ifstream fichier(CheminNatif(AChemin), std::ios::binary);
  if (!fichier) return false;
  AOctets.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  return !fichier.bad();
}

}  // namespace

Chaine EmpreinteEnHexa(const std::vector<uint8_t>& AEmpreinte) {
  static const char16_t kChiffres[] = u"0123456789ABCDEF";
  Chaine texte;
  for (const uint8_t octet : AEmpreinte) {
    texte += kChiffres[octet >> 4];
    texte += kChiffres[octet & 15];
  }
  return texte;
}

bool LireEmpreinteHexa(ChaineVue ATexte, std::vector<uint8_t>& AEmpreinte) {
  if (ATexte.size() != 40) return false;
  auto valeur = [](Char c) -> int {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
  };
  std::vector<uint8_t> octets;
  for (size_t i = 0; i < ATexte.size(); i += 2) {
    const int haut = valeur(ATexte[i]);
    const int bas = valeur(ATexte[i + 1]);
    if (haut < 0 || bas < 0) return false;
    octets.push_back(static_cast<uint8_t>(haut * 16 + bas));
  }
  AEmpreinte = std::move(octets);
  return true;
}

TMagasinCertificats::TMagasinCertificats(Chaine ADossier) : FDossier(std::move(ADossier)) {
  if (!FDossier.empty() && FDossier.back() != u'/') FDossier += u'/';
}

bool TMagasinCertificats::Existe() const {
  std::error_code erreur;
  return std::filesystem::is_directory(CheminNatif(FDossier), erreur);
}

namespace {

TCertificatMagasin EnregistrerCertificat(const Chaine& ADossier, X509* ACertificat, EVP_PKEY* ACle) {
  TCertificatMagasin resultat;
  resultat.Empreinte = EmpreinteSha1(ACertificat);
  resultat.NomSimple = NomSimple(ACertificat);
  const Chaine base = ADossier + EmpreinteEnHexa(resultat.Empreinte);
  resultat.FichierCertificat = base + u".pem";
  auto echec = [&ADossier]() {
    return ECertificatError(Format(LoadResString(rsCertificatNonEnregistre), {ADossier, SysErrorMessage(GetLastError())}));
  };
  if (!CreerRepertoiresPrives(ADossier)) throw echec();
  if (ACle != nullptr) {
    TBio cle(BIO_new(BIO_s_mem()));
    if (PEM_write_bio_PrivateKey(cle.get(), ACle, nullptr, nullptr, 0, nullptr, nullptr) != 1)
      throw ECertificatError(Format(LoadResString(rsCleCertificatIllisible), {RaisonOpenSslMagasin()}));
    std::string octets = ContenuBio(cle.get());
    const bool ecrit = EcrireFichierAtomique(base + u".cle", octets, true);
    // The key's bytes do not linger in freed memory.
    OPENSSL_cleanse(octets.data(), octets.size());
    if (!ecrit) throw echec();
    resultat.FichierCle = base + u".cle";
  }
  TBio certificat(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(certificat.get(), ACertificat);
  if (!EcrireFichierAtomique(resultat.FichierCertificat, ContenuBio(certificat.get()), false)) throw echec();
  return resultat;
}

}  // namespace

TCertificatMagasin TMagasinCertificats::ImporterPem(std::string_view ACertificatPem, std::string_view ACleClairePem) {
  ERR_clear_error();
  TBio bioCertificat = BioLecture(ACertificatPem);
  TX509 certificat(PEM_read_bio_X509(bioCertificat.get(), nullptr, SansMotDePasseMagasin, nullptr));
  if (!certificat) throw ECertificatError(Format(LoadResString(rsCertificatIllisible), {RaisonOpenSslMagasin()}));
  TBio bioCle = BioLecture(ACleClairePem);
  TCle cle(PEM_read_bio_PrivateKey(bioCle.get(), nullptr, SansMotDePasseMagasin, nullptr));
  if (!cle) throw ECertificatError(Format(LoadResString(rsCleCertificatIllisible), {RaisonOpenSslMagasin()}));
  if (X509_check_private_key(certificat.get(), cle.get()) != 1) {
    ERR_clear_error();
    throw ECertificatError(LoadResString(rsCleCertificatDifferente));
  }
  return EnregistrerCertificat(FDossier, certificat.get(), cle.get());
}

std::vector<TCertificatMagasin> TMagasinCertificats::ImporterPkcs12(std::string_view AOctets,
                                                                    const Chaine& AMotDePasse) {
  ERR_clear_error();
  TBio bio = BioLecture(AOctets);
  PKCS12* paquet = d2i_PKCS12_bio(bio.get(), nullptr);
  if (paquet == nullptr) throw ECertificatError(Format(LoadResString(rsPkcs12Illisible), {RaisonOpenSslMagasin()}));
  std::string motDePasse = VersUtf8(AMotDePasse);
  EVP_PKEY* cle = nullptr;
  X509* certificat = nullptr;
  STACK_OF(X509)* autres = nullptr;
  const int lu = PKCS12_parse(paquet, motDePasse.c_str(), &cle, &certificat, &autres);
  OPENSSL_cleanse(motDePasse.data(), motDePasse.size());
  PKCS12_free(paquet);
  TCle gardeCle(cle);
  TX509 gardeCertificat(certificat);
  auto libererAutres = [](STACK_OF(X509)* APile) { sk_X509_pop_free(APile, X509_free); };
  std::unique_ptr<STACK_OF(X509), decltype(libererAutres)> gardeAutres(autres, libererAutres);
  if (lu != 1) throw ECertificatError(Format(LoadResString(rsPkcs12Illisible), {RaisonOpenSslMagasin()}));
  std::vector<TCertificatMagasin> importes;
  if (certificat != nullptr) importes.push_back(EnregistrerCertificat(FDossier, certificat, cle));
  for (int i = 0; autres != nullptr && i < sk_X509_num(autres); ++i)
    importes.push_back(EnregistrerCertificat(FDossier, sk_X509_value(autres, i), nullptr));
  return importes;
}

TCertificatMagasin TMagasinCertificats::ImporterCertificat(std::string_view ACertificatPem) {
  ERR_clear_error();
  TBio bio = BioLecture(ACertificatPem);
  TX509 certificat(PEM_read_bio_X509(bio.get(), nullptr, SansMotDePasseMagasin, nullptr));
  if (!certificat) throw ECertificatError(Format(LoadResString(rsCertificatIllisible), {RaisonOpenSslMagasin()}));
  TCertificatMagasin resultat = EnregistrerCertificat(FDossier, certificat.get(), nullptr);
  std::error_code erreur;
  const Chaine cle = FDossier + EmpreinteEnHexa(resultat.Empreinte) + u".cle";
  if (std::filesystem::is_regular_file(CheminNatif(cle), erreur)) resultat.FichierCle = cle;
  return resultat;
}

std::vector<TCertificatMagasin> TMagasinCertificats::Lister() const {
  std::vector<TCertificatMagasin> certificats;
  std::error_code erreur;
  std::vector<std::string> noms;
  for (std::filesystem::directory_iterator i(CheminNatif(FDossier), erreur), fin; !erreur && i != fin;
       i.increment(erreur)) {
    const std::string nom = i->path().filename().string();
    if (nom.size() == 44 && nom.ends_with(".pem")) noms.push_back(nom.substr(0, 40));
  }
  std::sort(noms.begin(), noms.end());
  for (const std::string& nom : noms) {
    std::vector<uint8_t> empreinte;
    TCertificatMagasin certificat;
    if (LireEmpreinteHexa(DepuisUtf8(nom), empreinte) && Chercher(empreinte, certificat))
      certificats.push_back(std::move(certificat));
  }
  return certificats;
}

bool TMagasinCertificats::Chercher(const std::vector<uint8_t>& AEmpreinte, TCertificatMagasin& ACertificat) const {
  const Chaine base = FDossier + EmpreinteEnHexa(AEmpreinte);
  std::string octets;
  if (AEmpreinte.size() != 20 || !LireFichierMagasin(base + u".pem", octets)) return false;
  ERR_clear_error();
  TBio bio = BioLecture(octets);
  TX509 certificat(PEM_read_bio_X509(bio.get(), nullptr, SansMotDePasseMagasin, nullptr));
  // A file that another certificate was written into is not this one.
  if (!certificat || EmpreinteSha1(certificat.get()) != AEmpreinte) {
    ERR_clear_error();
    return false;
  }
  TCertificatMagasin resultat;
  resultat.Empreinte = AEmpreinte;
  resultat.NomSimple = NomSimple(certificat.get());
  resultat.FichierCertificat = base + u".pem";
  std::error_code erreur;
  if (std::filesystem::is_regular_file(CheminNatif(base + u".cle"), erreur)) resultat.FichierCle = base + u".cle";
  ACertificat = std::move(resultat);
  return true;
}
