#pragma once
// The program-wide current teacher and staff member, and the rights tests
// that combine them with a teacher's permission profile and with the rights
// of the connected user of the users base.
//
// Teacher-dependent data are computed for one teacher at a time: the web
// page handlers set the current teacher before they build them and reset it
// afterwards. The built-in unnamed teacher of the teachers table stands for
// no particular teacher; while the current base is not loaded, teacher 1
// plays that part.
//
// The tests answer False (or 0) rather than raise when the base, the
// permissions table, the teacher or its profile is missing. Main thread
// only: a computation that sets the current teacher must not interleave
// with another that expects a different one.
#include <array>
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/Ensemble.h"

// The connected user's rights as a set of 256 right bits, as the users
// groups hold them.
using TypeEnsembleDroitsUtilisateur = TEnsemble<uint8_t, 0, 255>;

// The rights unpacked: one Boolean per right bit (only bits 1 to 108, 140 to
// 176, 220 to 222 and 235 are rights; the others stay False), and the two
// week counters (coded in bits 223 to 228 and 229 to 234).
struct TypeDroitsUtilisateur {
  std::array<Boolean, 256> Droits{};
  uint32_t SemainesAvant = 0;
  uint32_t SemainesApres = 0;

  bool Droit(uint8_t ABit) const { return Droits[ABit]; }
};

namespace VlmEleve {

// The bits the rights of a users group keep: every right of the model, or
// only those of a restricted group.
TypeEnsembleDroitsUtilisateur MasqueDroitsComplet();    // 1 to 108, 140 to 176
TypeEnsembleDroitsUtilisateur MasqueDroitsRestreint();  // 140 to 176, 220 to 235

// ---- Current teacher and staff member
uint32_t GetNumeroProfesseurCourant();
void SetNumeroProfesseurCourant(uint32_t ANumero);
void SetIdentProfesseurCourant(uint32_t AIdent);
uint32_t GetIdentPersonnelCourant();
void SetIdentPersonnelCourant(uint32_t AIdent);
// The staff member holding the current staff ident; 0 when the current base
// is not loaded or nobody holds it.
uint32_t NumeroPersonnelCourant();
bool ProfesseurCourantEstProfPrincipal();
void SetProfesseurCourantEstProfPrincipal(bool AValeur);
void SetProfesseurCourantEstProfPrincipalEnTroisieme(bool AValeur);
// The two principal-teacher flags of the current teacher (AUtiliserCourant)
// or of ANumeroProfesseur; both cleared without a teacher.
void ActualiserIndicateursProfesseurCourant(bool AUtiliserCourant, uint32_t ANumeroProfesseur);

bool ExisteProfesseurCourant();
bool ExistePersonnelCourant();
bool SansProfesseurNiPersonnelCourant();
// The current teacher is the built-in one (teacher 1 while the base is not
// loaded).
bool ProfesseurCourantEstProfesseurParDefaut();
// No current staff ident, and no current teacher or the built-in one.
bool SansProfesseurNiPersonnelParticulier();
// The current teacher exists and is not the built-in one (while the base is
// not loaded: its number is above 1).
bool ExisteProfesseurCourantParticulier();

// ---- A teacher's permission profile (False or 0 without current base,
// without permissions table, or for teacher 0, except where said)
bool AutoriseModifAppAutresProfsInternet(uint32_t ANumeroProfesseur);
// Web space, else grade book, else teacher mode.
bool AutoriseSaisieAppGenerale(uint32_t ANumeroProfesseur, bool ATessarin, bool AInternet);
uint32_t NbJoursSaisieAbsenceInternet(uint32_t ANumeroProfesseur);
// Teacher 0: True (when the base and its permissions table exist).
bool AutoriseSaisieAutrePunitionInternet(uint32_t ANumeroProfesseur);
// Grade book, else web space, else teacher mode (the flags in the opposite
// order to AutoriseSaisieAppGenerale's).
bool AutoriseSaisieOrientation(uint32_t ANumeroProfesseur, bool AInternet, bool ATessarin);
bool AutoriseAccesToutBulletin(uint32_t ANumeroProfesseur, bool AInternet);
// True at once without current teacher (or with the built-in one); then
// the marks permission of the grade book (1), the teacher mode (2) or the
// web space (3); any other genre: False.
bool ProfesseurCourantAutoriseSaisieNotes(uint8_t AGenre);
bool ProfesseurCourantAutoriseSaisieNotesEnseignant();
// AutoriseSaisieOrientation, and the teacher is a principal teacher of the
// current pupil's last class of the year.
bool AutoriseSaisieOrientationDeLEleveCourant(uint32_t ANumeroProfesseur, bool AInternet, bool ATessarin);
// The same for the pupil of that ident (False when no pupil has it).
bool AutoriseSaisieOrientationDeLEleve(uint32_t ANumeroProfesseur, uint32_t AIdentEleve, bool AInternet,
                                       bool ATessarin);

// ---- Rights of the connected user
// A connected user without login, without row in the users table or without
// group in the current server profile gets the restricted rights; otherwise
// those of his group.
void DroitsUtilisateurConnecte(TypeDroitsUtilisateur& ADroits);
// The group's right bits (every bit 1 to 255 when the users base has no
// groups table), cut to the restricted mask for a group of restricted
// modification or consultation, to the full mask otherwise.
void DroitsDuGroupeUtilisateurs(uint32_t ANumeroGroupe, TypeDroitsUtilisateur& ADroits);
// Packing and unpacking; both answer right 235.
bool DroitsVersEnsemble(const TypeDroitsUtilisateur& ADroits, TypeEnsembleDroitsUtilisateur& AEnsemble);
bool EnsembleVersDroits(const TypeEnsembleDroitsUtilisateur& AEnsemble, TypeDroitsUtilisateur& ADroits);
// A week count written in base two over the counter's six bits; empty when
// the count exceeds the weeks of the current base's year.
TypeEnsembleDroitsUtilisateur CoderSemainesAvant(uint32_t ANombre);
TypeEnsembleDroitsUtilisateur CoderSemainesApres(uint32_t ANombre);
// The counter's count; 0 without current base or year; beyond the year's
// weeks, 0 weeks before and 1 week after.
uint32_t DecoderSemainesAvant(const TypeEnsembleDroitsUtilisateur& AEnsemble);
uint32_t DecoderSemainesApres(const TypeEnsembleDroitsUtilisateur& AEnsemble);

// The connected-user manager's test for the current server profile.
bool UtilisateurAutoriseSurProfilCourant();
bool UtilisateurAutoriseSurProfil();
bool UtilisateurAutoriseSurProfilCourantBis();

bool UtilisateurVoitIdentifiantsEleves();
bool UtilisateurVoitIdentifiantsENT();
bool SemaineCouranteAMettreAJour(int32_t ANumeroBase);
bool PeutSaisirAppreciationEleveCourant();
bool PeutSaisirAppreciationServiceCourant();
bool PeutSaisirAppreciationServiceDeClasse(uint32_t ANumeroClasse);
bool PeutModifierAppreciationsAutresProfs();
bool PeutSaisirOrientation();
bool DroitConsultationAnneeEcoulee();
bool DroitConsultationRestreinte();
uint32_t NbSemainesConsultationAvant();
uint32_t NbSemainesConsultationApres();

}  // namespace VlmEleve
