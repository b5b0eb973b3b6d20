#pragma once
// The current base's week computations, and the walks over its tables.
//
// Weeks: the week of today in a base's school year, and the dates a set of
// weeks covers in it; week sets are always cut to weeks 1 to 52.
//
// Walks: each walk moves the cursor of a table of the current base over the
// matching articles and calls a callback while the article is current in
// that table's cursor; the callback may move any cursor, and answers True to
// stop the walk. Every cursor a walk moves is saved first and put back when
// the walk ends, by any way out (a callback that raises included). An index
// walk fetches the next article before it calls the callback, so a callback
// that moves the walked cursor or deletes the current article does not
// disturb it. A walk answers True when a callback stopped it, False when
// nothing was visited or no callback answered True. A gathered walk collects
// the article numbers first and visits each once, in ascending number.
//
// A date window (ADateDebut, ADateFin) is overlapped by a membership whose
// DateDebut is not after ADateFin and whose DateFin is not before ADateDebut.
//
// Main thread only: the walks share the cursors of the current base.
#include <cstdint>
#include <functional>

#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/Type_GenreRessource.h"

// A walk's callback: True stops the walk. What the callback needs, it
// captures.
using TypeFonctionParcours = std::function<bool()>;

namespace VlmOutilsBase {

// ---- Weeks (ANumeroBase: a base number; a number without base object gives
// the empty week and the dates 0)
// The one-week domain of today's week in the base's school year: week 1
// before the first day of week 1, the last date's week (at most 52) after
// the last date.
void DomaineSemaineCourante(int32_t ANumeroBase, TypeDomaine& ADomaine);
// The first day of the domain's first week and the last day of its last
// week, within the school year; the last date twice for a domain without
// any week of 1 to 52.
void DatesDuDomaine(int32_t ANumeroBase, const TypeDomaine& ADomaine, TDateTime& ADateDebut, TDateTime& ADateFin);
// DomaineSemaineCourante of the current base into GDomaineSemaineCourante.
void MettreAJourDomaineSemaineCourante();

// ---- Walks
// Every pupil, in article-number order.
bool ParcourirEleves(const TypeFonctionParcours& AFonction);
// The pupils of the current group (AGenre Groupe) or class (AGenre Classe)
// through their memberships overlapping the window, in the order (genre,
// resource, end date, pupil); AParRelation: once per membership, otherwise
// gathered. Any other genre visits nothing.
bool ParcourirElevesDeRessource(const TypeFonctionParcours& AFonction, TypeGenreRessource AGenre, TDateTime ADateDebut,
                                TDateTime ADateFin, bool AParRelation);
bool ParcourirElevesDuGroupe(const TypeFonctionParcours& AFonction, TDateTime ADateDebut, TDateTime ADateFin,
                             bool AParRelation);
bool ParcourirElevesDeLaClasse(const TypeFonctionParcours& AFonction, TDateTime ADateDebut, TDateTime ADateFin,
                               bool AParRelation);
// The groups (classes) of the pupil through its memberships overlapping the
// window, in the order (pupil, genre, end date, resource). During the
// callback the membership is current in the memberships' cursor too.
bool ParcourirGroupesDeLEleve(uint32_t ANumeroEleve, const TypeFonctionParcours& AFonction, bool AParRelation,
                              TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirGroupesDeLEleveCourant(const TypeFonctionParcours& AFonction, bool AParRelation, TDateTime ADateDebut,
                                     TDateTime ADateFin);
bool ParcourirClassesDeLEleve(uint32_t ANumeroEleve, const TypeFonctionParcours& AFonction, bool AParRelation,
                              TDateTime ADateDebut, TDateTime ADateFin);
// Gathered: the classes over the window of the current group's pupils over
// the window.
bool ParcourirClassesDuGroupe(const TypeFonctionParcours& AFonction, TDateTime ADateDebut, TDateTime ADateFin);
// Every class of the current level, whatever the callbacks answer; the last
// callback's answer.
bool ParcourirClassesDuNiveau(const TypeFonctionParcours& AFonction);
// The teachers of the current course's links, each made current (an absent
// teacher leaves no current one; the callback still runs).
bool ParcourirProfesseursDuCours(const TypeFonctionParcours& AFonction);
// The classes whose first principal teacher is the teacher, then those whose
// second one is: a class where the teacher is both comes twice.
bool ParcourirClassesDuProfesseurPrincipal(uint32_t ANumeroProfesseur, const TypeFonctionParcours& AFonction);
bool ParcourirClassesDuProfesseurPrincipalCourant(const TypeFonctionParcours& AFonction);
// The services of the class in the order (class, group); without
// AAvecParties the walk ends at the first service with a group. The classes'
// cursor is put back after each callback.
bool ParcourirServicesDeLaClasse(uint32_t ANumeroClasse, const TypeFonctionParcours& AFonction, bool AAvecParties);
bool ParcourirServicesDeLaClasseCourante(const TypeFonctionParcours& AFonction, bool AAvecParties);
// The services of the current group in the order (group, class); the groups'
// cursor is put back after each callback.
bool ParcourirServicesDuGroupeCourant(const TypeFonctionParcours& AFonction);
// The services linked to the current assessment, in service-number order.
bool ParcourirServicesDuDevoirCourant(const TypeFonctionParcours& AFonction);
// Every service whose subject is the current subject, in article-number
// order; the subjects' cursor is put back after each callback.
bool ParcourirServicesDeLaMatiereCourante(const TypeFonctionParcours& AFonction);
// The children of the current service of its own kind (subject or
// sub-subject), a service that is its own parent left out.
bool ParcourirServicesFils(const TypeFonctionParcours& AFonction);
// The sub-subject services of the current subject service (for a class
// part: the class's children of its group service's sub-subject services).
bool ParcourirSousServices(const TypeFonctionParcours& AFonction);
// Gathered: the services of the current pupil over the window, the
// art-history services left out when AMasquerHistoireDesArts and the exam
// block hides that subject.
bool ParcourirServicesDeLEleveCourant(const TypeFonctionParcours& AFonction, bool AMasquerHistoireDesArts,
                                      TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirServicesDeLEleve(const TypeFonctionParcours& AFonction, uint32_t ANumeroEleve, TDateTime ADateDebut,
                               TDateTime ADateFin);
// Gathered: the pupils of the current service over the window.
bool ParcourirElevesDuServiceCourant(const TypeFonctionParcours& AFonction, TDateTime ADateDebut, TDateTime ADateFin);

// ---- Helpers of the walks
// Makes the current service's parent current, through the ident index; True
// when exactly that ident was found (the cursor has moved either way).
bool AccederServicePere();
// The sub-subject services of the service, ascending; the services' cursor
// is put back.
void ListeSousServices(uint32_t ANumeroService, TypeListeCardinal& AListe);
// Callbacks that add the current class or service to a set (and answer
// False).
TypeFonctionParcours AjouterClasseCourante(TypeEnsembleCardinal& AEnsemble);
TypeFonctionParcours AjouterServiceCourant(TypeEnsembleCardinal& AEnsemble);
// AFonction, called only for a current service of that class (False
// otherwise).
TypeFonctionParcours FiltrerServiceDeClasse(uint32_t ANumeroClasse, const TypeFonctionParcours& AFonction);
// AFonction, called only for a current pupil with a membership of the class
// overlapping the window (False otherwise).
TypeFonctionParcours FiltrerEleveDeClasse(uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin,
                                          const TypeFonctionParcours& AFonction);

}  // namespace VlmOutilsBase
