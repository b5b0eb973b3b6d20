#pragma once
// TWebServiceAuthentification: the credentials the ENT web service asks of
// its callers (one identifier and its password, from the ENT settings) and
// how it asks for them: not at all, HTTP Basic, or HTTP Digest (MD5, qop
// "auth") with its table of pending challenges. It judges the
// "Authorization" header of a connection (verdict codes 0 to 7, see
// TypeVerdictAuthentification) and sends the 401 challenge.
//
// Owned by the web service; replaced as a whole when the users base changes.
// Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/MotDePasseCrypte.h"
#include "platform/Texte.h"
#include "web/AuthentificationDigest.h"

class TSvcWConnexion;

enum class TypeAuthentification : uint8_t { AuthAucune, AuthBasic, AuthDigest };

class TWebServiceAuthentification {
 public:
  TWebServiceAuthentification(const Chaine& AIdentifiant, TypeAuthentification ATypeAuthentification,
                              const Chaine& ARealm, const TypeMotDePasseCrypte& AMotDePasse,
                              TAuthentificationDigest::THorloge AHorloge = {});
  ~TWebServiceAuthentification();
  TWebServiceAuthentification(const TWebServiceAuthentification&) = delete;
  TWebServiceAuthentification& operator=(const TWebServiceAuthentification&) = delete;

  bool AuthentificationNecessaire() const { return FTypeAuthentification != TypeAuthentification::AuthAucune; }
  // The verdict on the connection's "Authorization" value; 3 without
  // authentication.
  uint8_t VerifieAuthentification(TSvcWConnexion& AConnexion);
  // The 401 challenge of the kind; AMotif 4 marks a Digest challenge stale.
  void DemandeAuthentification(TSvcWConnexion& AConnexion, uint8_t AMotif);

  const Chaine& Identifiant() const { return FIdentifiant; }
  void SetIdentifiant(const Chaine& AIdentifiant);
  const TypeMotDePasseCrypte& MotDePasse() const { return FMotDePasse; }
  void SetMotDePasse(const TypeMotDePasseCrypte& AMotDePasse) { FMotDePasse = AMotDePasse; }
  TypeAuthentification GetTypeAuthentification() const { return FTypeAuthentification; }
  const Chaine& Realm() const { return FRealm; }
  // Null unless Digest.
  TXiDemandeAuthentification* TableDemandeAuthentification() const;

 private:
  uint8_t VerifieBasic(const Chaine& AAutorisation) const;

  Chaine FIdentifiant;
  TypeMotDePasseCrypte FMotDePasse;
  TypeAuthentification FTypeAuthentification;
  Chaine FRealm;
  TAuthentificationDigest::THorloge FHorloge;
  std::unique_ptr<TAuthentificationDigest> FDigest;
};
