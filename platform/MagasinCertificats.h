#pragma once
// A certificate store kept in a folder, in place of a system store of the
// machine ("MY"): each certificate is "<EMPREINTE>.pem" (PEM) and its
// private key, when it has one, "<EMPREINTE>.cle" (unencrypted PEM, mode
// 0600; a missing folder is created 0700, and an owner may open it wider so
// that other accounts list the certificates); EMPREINTE is the certificate's SHA-1
// thumbprint (of its DER bytes) in 40 upper-case hexadecimal digits.
//
// Private keys and PKCS #12 passwords never reach an error text: the
// errors carry OpenSSL's reason (its library's words, no data). Any
// thread; the files are replaced whole (temporary file then renaming).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Texte.h"

MK_EXCEPTION(ECertificatError, Exception);

struct TCertificatMagasin {
  std::vector<uint8_t> Empreinte;
  // The subject's simple name: its common name, else its organisational
  // unit, its organisation, its e-mail address, else its first entry.
  Chaine NomSimple;
  Chaine FichierCertificat;
  // Empty when the store holds no key for it.
  Chaine FichierCle;
};

class TMagasinCertificats {
 public:
  explicit TMagasinCertificats(Chaine ADossier);
  const Chaine& Dossier() const { return FDossier; }
  // The folder exists (a store is opened only when it exists).
  bool Existe() const;

  // Adds the certificate with its private key, both PEM, replacing the same
  // certificate. Raises ECertificatError when either does not read, when
  // the key is not the certificate's or when the files cannot be written.
  TCertificatMagasin ImporterPem(std::string_view ACertificatPem, std::string_view ACleClairePem);
  // Adds the certificates of a PKCS #12 file opened with AMotDePasse, the
  // first with the file's private key; raises ECertificatError (a wrong
  // password among the reasons).
  std::vector<TCertificatMagasin> ImporterPkcs12(std::string_view AOctets, const Chaine& AMotDePasse);
  // Adds one certificate (PEM) without a key, replacing the same
  // certificate; a key the store already holds for it stays. Raises
  // ECertificatError when it does not read or cannot be written.
  TCertificatMagasin ImporterCertificat(std::string_view ACertificatPem);
  // Every readable certificate of the store, by thumbprint; empty when the
  // folder does not exist.
  std::vector<TCertificatMagasin> Lister() const;
  // False when the store has no readable certificate of that thumbprint.
  bool Chercher(const std::vector<uint8_t>& AEmpreinte, TCertificatMagasin& ACertificat) const;

 private:
  Chaine FDossier;
};

// A thumbprint as 40 upper-case hexadecimal digits.
Chaine EmpreinteEnHexa(const std::vector<uint8_t>& AEmpreinte);
// The bytes of 40 hexadecimal digits (either case); false otherwise.
bool LireEmpreinteHexa(ChaineVue ATexte, std::vector<uint8_t>& AEmpreinte);
