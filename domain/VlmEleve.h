#pragma once
// The pupils of the current base: the class-level operations of TEleve
// (lookups, a pupil's subject services, the national identifier test, the
// regional-language option), and the routines of VlmEleve over pupils
// (display strings, credentials, lookups by ident and national identifier,
// the conversions run after an older base is loaded); then the program-wide
// current teacher and staff member, and the rights tests that combine them
// with a teacher's permission profile and with the rights of the connected
// user of the users base.
//
// The pupil routines answer empty texts, 0 or False for a missing pupil,
// except those said to raise the pupils table's missing-article exception.
// Routines named "Courant" read the pupil under the pupils' cursor; the
// others put back every cursor they move, except where said.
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

#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Individu.h"

class TArrayOfCardinal;
struct TypeEleve;
struct TypeVersion;

class TEleve {
 public:
  TEleve() = delete;

  // The pupil of base A_IBase whose Nom, Prenom and birth date are exactly
  // AEleve's, found at AEleve's key in the unique index on them; 0 when
  // none (or without that base).
  static uint32_t GetArticleNumero(uint32_t A_IBase, const TypeEleve& AEleve);
  static uint32_t GetArticleNumero(const TypeEleve& AEleve);
  // The pupils of the service over the marking dates: those of its group
  // (kept, in that order, only when they also belong to the service's class
  // during the dates, for a service that has both), else those of its
  // class. Empty for a missing service.
  static TypeListeCardinal ListeElevesDuServiceNumero(uint32_t ANumeroService, TDateTime ADateDebutNotation,
                                                      TDateTime ADateFinNotation);
  // The subject services among the pupil's services over the window,
  // ascending; the pupil is left current in the pupils' cursor.
  static TypeListeCardinal ListeNumeroServicesPeresEleve(uint32_t AEleveNumero, TDateTime ADateDebut,
                                                         TDateTime ADateFin);
  // Over the school year: one of the pupil's subject services teaches the
  // subject; those services, ascending.
  static bool TrouverMatiereDansServicesDeLEleve(uint32_t ANumeroMatiere, uint32_t ANumeroEleve);
  static TCardinalDynArray ListeServicesDansLaMatiereNumeroPourEleveNumero(uint32_t ANumeroMatiere,
                                                                           uint32_t ANumeroEleve);
  // Something other than blanks and control characters (codes up to 32) is
  // left once both ends are cut; no format is checked.
  static bool IneValid(const Chaine& AIne);
  // The pupils of the array, in its order, who take the regional-language
  // option. Raises the missing-article exception for a number that
  // designates no pupil.
  static TypeListeCardinal ListeDesElevesDuTableauAvecOptionLangueRegionale(TOpenArray<uint32_t> ATableau);
  // Nom, a space, Prenom; raises for a missing pupil.
  static Chaine StrNomEtPrenom(uint32_t ANumero);
  // The RNE number of the base's main establishment (the pupil is not read).
  static Chaine StrCodeEtabl(const TypeEleve& AEleve);
  // "O" with the regional-language option, "N" without; raises for a
  // missing pupil.
  static Chaine StrOptionLangueRegionaleActive(uint32_t ANumero);
};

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

// ---- Pupils
// Every pupil number into the emptied array, ascending; the count.
int32_t TousLesEleves(TArrayOfCardinal& ATableau);
// Makes current the pupil of that ident (the cursor is left on it); True
// when found.
bool AccederEleveDIdent(uint32_t AIdent);
bool EleveDIdentExiste(uint32_t AIdent);
// Makes current the pupil of that national identifier; True when found.
bool AccederEleveDeNumeroNational(const Chaine& ANumeroNational);
// Writes the flag of the current pupil in the local table (no service);
// True when the table took the change.
bool ModifierEstExportePostBacEleveCourant(bool AValeur);
// Sends AEleve's road-safety attestations that are filled in (ASSR1, then
// ASSR2) to the pupil through the pupils' service; every failure is
// swallowed.
void ImporterAttestationsASSR(uint32_t ANumeroEleve, const TypeEleve& AEleve);
// Whether the pupil's roll-call flag may be entered: the pupil exists in the
// current base and its table lets it be modified.
bool AppelModifiable(uint32_t ANumeroEleve);

// ---- Display strings
Chaine StrNomEleve(uint32_t ANumero, TypeModeNomEtPrenom AFormeNom);
// The name and the formatted first name (MNP_Nom_PremierPrenomFormatte).
Chaine StrNomEtInitialesEleveCourant();
Chaine StrNomEtInitialesEleve(uint32_t ANumero);
// The formatted first name alone (MNP_1er_PrenomFormatte).
Chaine StrInitialesPrenomEleveCourant();
// The names of the pupil's classes over the window, each once, in the
// classes' name order, joined with ", ".
Chaine StrClassesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin);
Chaine StrClassesEleve(uint32_t ANumero, TDateTime ADateDebut, TDateTime ADateFin);
// The name of the class whose membership ends last within the window.
Chaine StrDerniereClasseEleve(uint32_t ANumero, TDateTime ADateDebut, TDateTime ADateFin);
// The abbreviation of the current pupil's exam series.
Chaine StrExamenEleveCourant();
// The birth date in the program's short date format; empty when unknown.
Chaine StrDateNaissanceEleveCourant();
Chaine StrDateNaissanceEleve(uint32_t ANumero);

// ---- Credentials (the empty login or password for a missing pupil)
TypeLoginCrypte LoginEleveCourant();
TypeLoginCrypte LoginEleve(uint32_t ANumero);
TypeLoginCrypte LoginENTEleve(uint32_t ANumero);
TypeMotDePasseCrypte MotDePasseEleveCourant();
TypeMotDePasseCrypte MotDePasseEleve(uint32_t ANumero);

// ---- After an older base is loaded (AVersionDonnees: the version its data
// were saved in), in this order: below 9.0.0.16 no pupil is marked exported
// for higher education; below 10.0.1.0 every pupil loses its outside
// identifier; below 12.0.0.1, or while the base is being converted, the
// pupils of a middle-school class without exam-certificate record at "P3"
// get one; while the base is being converted from below 20.0.0.0, the
// guardians whose pupils all went to the history table are deleted (and
// journaled). Every change goes through the services; a refused one is left.
void ConvertirApresChargement(const TypeVersion& AVersionDonnees);
// The last step alone.
void SeparerHistoriqueEleves();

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

// Makes a teacher current for a scope. At its end, also when an exception
// leaves it, the current teacher is reset to none, or, with
// ARendrePrecedent, given back the one it replaced: a page computed for one
// teacher must never leave the next request running as him.
class TGardeProfesseurCourant {
 public:
  TGardeProfesseurCourant(uint32_t AProfesseur, bool ARendrePrecedent);
  ~TGardeProfesseurCourant();
  TGardeProfesseurCourant(const TGardeProfesseurCourant&) = delete;
  TGardeProfesseurCourant& operator=(const TGardeProfesseurCourant&) = delete;

 private:
  uint32_t FPrecedent;
};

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
