#pragma once
// ENT connection tokens: a regional digital workspace (or a CAS sign-on)
// asks for a token for a user it knows, hands it to the browser, and the
// browser logs in with it in place of an identifier and a password. The
// token text is "ConnexionENT&&<number>__<secret>"; the secret (16
// characters from the cryptographic generator) stands in for the password
// in the login challenge.
//
// Tokens live in one in-memory table for the whole program: single use
// (the login deletes the one it used), valid for less than 300 seconds, and
// the oldest is purged at the next ENT creation once older than 30 seconds.
// Nothing reaches the disk. No routine raises for an unknown user or token:
// creators answer their failure texts, lookups 0, empty texts or false.
//
// Main thread only (web requests, web-service calls and the CAS flows).
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Texte.h"

// The kind of a web user.
enum TypeUtilisateurInternet : uint8_t {
  UAucun,
  UProfesseur,
  UResponsable,
  UEleve,
  UMaitreDeStage,
  UInspecteur,
  UPersonnel,
};

// The audience marking an ENT passes with its request.
struct TypeMarquageXiti {
  int32_t ID_COLLECTIVITE = 0;
  int32_t ID_PROJET = 0;
  int32_t ID_ETAB = 0;
  int32_t ID_PLATEFORME = 0;
  int32_t ID_PROFIL = 0;
  Chaine ID_PERSO;
};

// One token of the table.
struct TypeJetonconnectionUtilisateurENT {
  Chaine Jeton;
  TypeUtilisateurInternet Utilisateur = UAucun;
  uint32_t NumeroArticleUtilisateur = 0;
  TDateTime DateDeCreationDuJeton = 0;
  TypeMarquageXiti MarquageXiti;
};

namespace VlmHttpEnt {

// The failure texts of the three ENT creators, which the first pages of an
// ENT connection recognise (note "Identifiant" for teachers).
inline constexpr char16_t cErreurJetonProfesseur[] = u"Erreur Identifiant Professeur";
inline constexpr char16_t cErreurJetonResponsable[] = u"Erreur Identification Responsable";
inline constexpr char16_t cErreurJetonEleve[] = u"Erreur Identification Eleve";

// ---- Creation
// For a user named by the ENT's identifier, read after the identifier type
// the ENT settings give the resource (0: NUMEN for a teacher, "name%first
// name%national number%..." for a parent, national number for a pupil; 1:
// the ENT login; any other type: no user). Each first purges the oldest
// token when it is more than 30 seconds old. The token text, or the
// creator's failure text above.
Chaine CreerJetonProfesseur(const Chaine& AIdentifiant, const TypeMarquageXiti& AMarquage);
Chaine CreerJetonResponsable(const Chaine& AIdentifiant, const TypeMarquageXiti& AMarquage);
Chaine CreerJetonEleve(const Chaine& AIdentifiant, const TypeMarquageXiti& AMarquage);
// For a user already found (the CAS flows); no purge. True with the token
// text and number; false with "Erreur Identification " and the kind's name.
bool CreerJeton(uint32_t ANumeroUtilisateur, TypeUtilisateurInternet AUtilisateur, const TypeMarquageXiti& AMarquage,
                Chaine& AJeton, uint32_t& ANumeroJeton);
// The kind's name in the failure texts ("Professeur", "Responsable", "Eleve",
// "MaitreDeStage", "Inspecteur", "Personnel"; empty for none).
Chaine NomGenreUtilisateur(TypeUtilisateurInternet AUtilisateur);
// A new secret: 16 characters of the random-code alphabet.
Chaine NouveauJeton();

// ---- Lookups by token number
// The token exists and was created less than 300 seconds ago.
bool JetonValide(uint32_t ANumeroJeton);
bool EstJetonProfesseur(uint32_t ANumeroJeton);
bool EstJetonResponsable(uint32_t ANumeroJeton);
bool EstJetonEleve(uint32_t ANumeroJeton);
bool EstJetonMaitreDeStage(uint32_t ANumeroJeton);
bool EstJetonInspecteur(uint32_t ANumeroJeton);
bool EstJetonPersonnel(uint32_t ANumeroJeton);
// The user's row in the table of the token's kind; 0 without token.
uint32_t UtilisateurDuJeton(uint32_t ANumeroJeton);
// The secret; empty without token.
Chaine TexteDuJeton(uint32_t ANumeroJeton);
// The marking; the empty marking without token.
TypeMarquageXiti MarquageDuJeton(uint32_t ANumeroJeton);
// The five numbers above 0 and ID_PERSO not empty.
bool MarquageComplet(const TypeMarquageXiti& AMarquage);
void SupprimerJeton(uint32_t ANumeroJeton);

// ---- The table
// A new empty table in place of the current one (at start, and for tests).
void Initialiser();
uint32_t NombreJetons();

}  // namespace VlmHttpEnt
