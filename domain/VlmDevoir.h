#pragma once
// Assignments (marked tests of a teaching service on a date) on the current
// base: the lookups the averages use (a pupil's mark row, the pupil's
// coefficient set), the walks over assignments and their marks, the
// class-level helpers of TDevoir (closure, labels, lists), and the repair of
// the assignments' service links run after a load. Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/Texte.h"

namespace VlmDevoir {

// Makes the pupil's mark row of the assignment current; True when found.
bool NoteDeLEleve(uint32_t ANumeroDevoir, uint32_t ANumeroEleve);
// The coefficient set of the current (or given) pupil for the period; every
// predefined period (1 to 6) is looked up as period 1; 0 when none.
uint32_t JeuCoefficientDeLEleve(uint32_t ANumeroPeriode);
uint32_t JeuCoefficientDeLEleveNumero(uint32_t ANumeroEleve, uint32_t ANumeroPeriode);
// For the current assignment and pupil: his class at the assignment's date
// exists (and is AClasse when given), the selection retains the assignment,
// and he has a mark row for it (a numeric one for the first form).
bool EleveANoteNumerique(uint32_t ANumeroClasse);
bool EleveANote(uint32_t ANumeroClasse);
// Every assignment in main-index order, current during the call.
bool ParcourirDevoirs(const TypeFonctionParcours& AVisiteur);
// The mark rows of the current assignment, current during the call; with
// AAvecEleves the row's pupil is current too.
bool ParcourirNotesDuDevoir(const TypeFonctionParcours& AVisiteur, bool AAvecEleves = false);
// The same with each row's pupil current, for the pupils of AEleves only
// (every pupil when AEleves is nil).
bool ParcourirNotesEtElevesDuDevoir(const TypeFonctionParcours& AVisiteur, const TypeEnsembleCardinal* AEleves);
// Adds the assignment's average and deviations, each times its coefficient,
// and its coefficient to the totals of its teacher/meta-subject/level
// relation (created when missing); nothing for an absent assignment or one
// whose average is a special code.
void AjouterStatistiquesDuDevoir(uint32_t ANumeroDevoir);
// The statistics of every assignment of every service of the teacher.
void RecalculerStatistiquesDuProfesseur(uint32_t ANumeroProfesseur);
// The teacher's teacher/meta-subject/level totals computed afresh from the
// assignments of his services (AjouterStatistiquesDuDevoir's sums, from
// zero, relations created when missing); only the relations whose totals
// change are written, so that totals already right stay untouched (run
// after a grade book's import, where adding to the totals in place would
// count the same assignments once per import).
void CumulerStatistiquesDevoirsProfesseur(uint32_t ANumeroProfesseur);
// Deletes, through their service, the assignment-service links whose
// assignment or service is no longer a row (after a grade book's import).
void NettoyerRelationsDevoirService();
// The repair of the assignments' service links (see the unit's .cpp);
// with AAvecRemiseAZero the grade-book change flags are cleared.
void CorrigerLiensDesDevoirs(bool AAvecRemiseAZero);
// The same after a grade book's import, which re-establishes links and
// deletes no assignment: one left without a link to a live service keeps
// its marks (its flag is cleared all the same).
void RetablirRelationsDevoirsServices(bool AAvecRemiseAZero);
// The same without reset, only while the base's data are being converted.
void CorrigerLiensDesDevoirsApresChargement();

}  // namespace VlmDevoir

class TDevoir {
 public:
  TDevoir() = delete;

  // Marks are closed for one of the assignment's links (its principal or
  // secondary period with the link's service).
  static bool NotationClotureePourLeDevoirNumero(uint32_t ANumero);
  // The assignment's ModificationClient; False when it does not exist.
  static bool DevoirNumeroModifieDansTessarin(uint32_t ANumero);
  // The assignments marked for the active period, in table order.
  static void ListeDevoirsDeLaPeriodeActive(TypeListeCardinal& AListe);
  // One of the assignment's links has a service whose parent is the service.
  static bool LieAuUnServiceFilsDuServiceNumero(uint32_t ANumeroDevoir, uint32_t ANumeroService);
  // "/20": "/" and the scale; empty when the assignment does not exist.
  static Chaine StrBareme(uint32_t ANumero);
  // "03/03/12 à 14:05"; empty when the assignment does not exist or has no
  // creation date.
  static Chaine StrDateCreation(uint32_t ANumero);
};
