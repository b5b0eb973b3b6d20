#pragma once
// HTTP Digest authentication (MD5, qop "auth") of one account: the table of
// the challenges sent and not yet expired, their purge, the verdict on an
// "Authorization" value and the text of a new challenge. It knows nothing of
// connections: a server asks for a verdict with the header value, the
// request's method and the account's clear password, and writes the
// challenge text after "WWW-Authenticate: " itself.
//
// Nonces and opaques are 32 lower-case hexadecimal digits of 16 bytes drawn
// from the cryptographic generator. A challenge lives 30 seconds unanswered,
// then 10 minutes after its first correct answer, or 1000 uses; each accepts
// the nonce counts 1, 2, 3 ... in order. The clock is the program's (Now()),
// or the one given at creation.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/DateHeure.h"
#include "platform/Texte.h"

enum class TypeEtatIdentification : uint8_t { IdentDemandeFaite, IdentDemandeResolu };

// A pending challenge. Heure is the instant the challenge was sent, then the
// instant of its first correct answer (a whole date-time, so that ages that
// straddle midnight stay right).
struct TypeDemandeAuthentification {
  Chaine Nonce;
  Chaine Opaque;
  TDateTime Heure = 0;
  uint32_t NonceCount = 1;
  TypeEtatIdentification EtatConnexion = TypeEtatIdentification::IdentDemandeFaite;
};

// The verdicts of a check.
enum TypeVerdictAuthentification : uint8_t {
  VerdictAccepte = 0,
  VerdictIdentifiantInconnu = 1,
  VerdictAlgorithmeInconnu = 2,
  VerdictReponseFausse = 3,
  // The nonce is no longer pending but the answer is right: challenge again
  // with stale="true".
  VerdictChallengePerime = 4,
  VerdictChallengeInconnu = 5,
  VerdictOpaqueDifferent = 6,
  VerdictCompteurFaux = 7,
};

// The fields of a Digest "Authorization" value. A field's name counts only
// at the start of the value or after a blank or a ",", so that "nonce=" is
// never read inside "cnonce="; its value runs to the closing double quote
// when it opens with one, else to the next ","; a value with no end is empty.
struct TypeChampsDigest {
  Chaine Username;
  Chaine Realm;
  Chaine Qop;
  Chaine Algorithm;
  Chaine Uri;
  Chaine Nonce;
  Chaine Nc;
  Chaine CNonce;
  Chaine Opaque;
  Chaine Response;

  // AValeur: the header value, trimmed and without surrounding quotes.
  static TypeChampsDigest Lire(ChaineVue AValeur);
};

// The pending challenges, ordered by arrival; the purge removes expired ones
// and, beyond 50, the first in (EtatConnexion, Heure, arrival) order. The
// table holds at most 50: a challenge added to a full table first removes
// the first in that order, so that the new one is never the one to go.
class TXiDemandeAuthentification {
 public:
  static constexpr size_t cNombreMaxDemandes = 50;
  static constexpr uint32_t cNombreMaxUtilisations = 1000;
  static constexpr double cDureeDemandeFaite = 30.0 / 86400.0;
  static constexpr double cDureeDemandeResolue = 600.0 / 86400.0;

  void Purger(TDateTime AMaintenant);
  // Looked up without case; null when not pending.
  TypeDemandeAuthentification* Chercher(ChaineVue ANonce);
  void Ajouter(const TypeDemandeAuthentification& ADemande);
  size_t Nombre() const { return FDemandes.size(); }
  const TypeDemandeAuthentification& Demande(size_t AIndex) const { return FDemandes[AIndex].Demande; }

 private:
  void RetirerPremiere();

  struct TEntree {
    TypeDemandeAuthentification Demande;
    uint64_t Arrivee;
  };
  std::vector<TEntree> FDemandes;
  uint64_t FArrivees = 0;
};

class TAuthentificationDigest {
 public:
  using THorloge = std::function<TDateTime()>;

  // AUriParDefaut stands for the client's uri when it sent none. No clock:
  // the program's.
  TAuthentificationDigest(Chaine AIdentifiant, Chaine ARealm, Chaine AUriParDefaut, THorloge AHorloge = {});

  // Purges, then judges AAutorisation (the "Authorization" value as
  // received) for a request of method AMethode against AMotDePasse.
  TypeVerdictAuthentification Verifier(ChaineVue AAutorisation, ChaineVue AMethode, ChaineVue AMotDePasse);
  // Purges, records a new challenge and answers the value of its
  // "WWW-Authenticate" line:
  //   Digest realm="R", qop="auth", nonce="N", opaque="O", algorithm="MD5"
  // followed by , stale="true" when AStale. Raises EExceptionChiffrement
  // when the generator fails.
  Chaine NouveauChallenge(bool AStale);

  // RFC 2617 with qop: MD5(MD5(user:realm:password):nonce:nc:cnonce:qop:
  // MD5(method:uri)), each digest as 32 lower-case hexadecimal digits of
  // the UTF-8 bytes.
  static Chaine ReponseAttendue(ChaineVue AIdentifiant, ChaineVue ARealm, ChaineVue AMotDePasse, ChaineVue AMethode,
                                ChaineVue AUri, const TypeChampsDigest& AChamps);

  // The users base keeps every password upper-cased and the system compares
  // passwords ignoring case, while a Digest client hashes the password as
  // its user typed it. With case ignored, an answer is right when it holds
  // for the password or for any of its forms that differ from it only in the
  // case of letters (at most 2^cMaxLettresSansCasse forms; a password with
  // more letters is taken only as given). Off at creation.
  static constexpr size_t cMaxLettresSansCasse = 12;
  void SetCasseIgnoree(bool AIgnoree) { FCasseIgnoree = AIgnoree; }
  bool CasseIgnoree() const { return FCasseIgnoree; }

  const Chaine& Identifiant() const { return FIdentifiant; }
  const Chaine& Realm() const { return FRealm; }
  TXiDemandeAuthentification& TableDemandeAuthentification() { return FTable; }

 private:
  TDateTime Maintenant() const;
  bool ReponseJuste(const TypeChampsDigest& AChamps, ChaineVue AMethode, ChaineVue AMotDePasse) const;

  Chaine FIdentifiant;
  Chaine FRealm;
  Chaine FUriParDefaut;
  THorloge FHorloge;
  bool FCasseIgnoree = false;
  TXiDemandeAuthentification FTable;
};

// The Authorization value trimmed, and unquoted when wholly quoted.
Chaine NettoyerValeurAutorisation(ChaineVue AValeur);
