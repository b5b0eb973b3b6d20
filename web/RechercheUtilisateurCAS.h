#pragma once
// What the two CAS sign-ons share to find the users of the school base that a
// CAS identity stands for (the browser flow's identification and the CAS
// connector's identity federation): the candidates of one kind of user whose
// name and first name match the ticket's, a candidate's postal code, the user
// whose CAS credential holds a login, and the recording of a CAS login on a
// user through the main server's service of that kind of user.
//
// Names match first exactly (the tables' name indexes), and, only when that
// finds nobody, ignoring case, accents, blanks and hyphens. Pupils must also
// have the ticket's date of birth.
//
// A CAS login is recorded for good: every recording, done or failed, is a
// line of the journal the caller gives (never the login of the spaces, only
// the CAS identity and the user).
//
// Main thread only; the base is read without locks.
#include <cstdint>
#include <vector>

#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "web/VlmHttpEnt.h"

class TBaseXiTrv;
class TCustomJournal;
class TRequetesAuthentifiant;
struct TypeLoginCrypte;
enum TypeGenreConnexion : uint8_t;

// A candidate of the search by identity.
struct TypeCandidatCas {
  TypeUtilisateurInternet TypeUtilisateur = UAucun;
  uint32_t NumeroUtilisateur = 0;
  // The user's CAS credential, 0 when none.
  uint32_t NoAuthentifiant = 0;
  // The user's contact record, 0 when none.
  uint32_t NoCoordonnees = 0;
};
using TListeCandidatsCas = std::vector<TypeCandidatCas>;

namespace RechercheUtilisateurCAS {

// The kinds of user, in the order the searches walk them: teachers, parents,
// pupils, staff, company tutors, inspectors.
inline constexpr TypeUtilisateurInternet cOrdreRecherche[] = {UProfesseur, UResponsable,    UEleve,
                                                             UPersonnel,  UMaitreDeStage, UInspecteur};

// Add the users of the kind whose name and first name match to ACandidats.
void CandidatsProfesseurs(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom, TListeCandidatsCas& ACandidats);
void CandidatsResponsables(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom,
                           TListeCandidatsCas& ACandidats);
// A zero date of birth finds no pupil.
void CandidatsEleves(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance,
                     TListeCandidatsCas& ACandidats);
void CandidatsPersonnels(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom, TListeCandidatsCas& ACandidats);
void CandidatsMaitresDeStage(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom,
                             TListeCandidatsCas& ACandidats);
void CandidatsInspecteurs(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom, TListeCandidatsCas& ACandidats);
// The routine of the kind above; nothing for UAucun.
void Candidats(TBaseXiTrv& ABase, TypeUtilisateurInternet AType, const Chaine& ANom, const Chaine& APrenom,
               TDateTime ADateNaissance, TListeCandidatsCas& ACandidats);

// The candidate still exists.
bool Existe(TBaseXiTrv& ABase, const TypeCandidatCas& ACandidat);
// Its CAS credential exists and holds a non-empty login.
bool AUnLoginCas(TBaseXiTrv& ABase, const TypeCandidatCas& ACandidat);
// The postal code of a contact record; empty for 0 or a missing record.
Chaine CodePostal(TBaseXiTrv& ABase, uint32_t ANoCoordonnees);
// The postal code of the company a tutor works for; empty when none.
Chaine CodePostalEntreprise(TBaseXiTrv& ABase, uint32_t ANumeroMaitreDeStage);

// The credential queries of the kind's population; nil for UAucun.
TRequetesAuthentifiant* RequetesAuthentifiant(TBaseXiTrv& ABase, TypeUtilisateurInternet AType);
// The connection genre of the kind's credentials (teachers and staff share
// theirs).
TypeGenreConnexion GenreConnexion(TypeUtilisateurInternet AType);
// The one user of the kind whose CAS credential holds the login; 0 when
// none (or when several users share that credential).
uint32_t UtilisateurDeLoginCas(TBaseXiTrv& ABase, TypeUtilisateurInternet AType, const TypeLoginCrypte& ALogin);
// "NOM Prénom" of the user; empty when it does not exist.
void NomEtPrenom(TBaseXiTrv& ABase, TypeUtilisateurInternet AType, uint32_t ANumero, Chaine& ANom, Chaine& APrenom);
// The user's own login of the spaces; empty when none.
Chaine IdentifiantPropre(TBaseXiTrv& ABase, TypeUtilisateurInternet AType, uint32_t ANumero);

// Records ALogin as the CAS login of the user through the ModifierLoginCAS
// operation of the kind's service in ABase's list of the main server's
// services, the login going as its scrambled hexadecimal form. True when the service accepted it. Writes one line to
// AJournal (nil: none) whatever the outcome.
bool EnregistrerLoginCas(TBaseXiTrv& ABase, uint32_t ANumero, TypeUtilisateurInternet AType,
                         const TypeLoginCrypte& ALogin, TCustomJournal* AJournal);

}  // namespace RechercheUtilisateurCAS
