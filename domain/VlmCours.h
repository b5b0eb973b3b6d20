#pragma once
// The courses of the current base: which courses a service, a class, a
// group, a teacher or a pupil has within a span of yearly places, and in
// which weeks each really takes place; the walks over courses, the courses
// of a status running at the same time as the current one, the previous
// course of a teacher, the status of a course in a week, and the cleaning of
// courses left without weeks.
//
// A yearly place counts the grid's slots from the first day of the year's
// grid; a course's Place and Duree count open places within its week. A
// course is "modified" in a week when a substitution, a teacher's absence, a
// class council, a council or a holiday touches it that week (every cause).
//
// Main thread only: the routines move the shared cursors of the current
// base and put back every cursor they move, also when a callback raises.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/Domaine.h"
#include "foundation/MappingCardinalDomaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/timetable/Type_StatutCours.h"

class TCours {
 public:
  TCours() = delete;

  // The courses of the service's class (group) of its subject to which its
  // teacher is linked; empty for a service that does not exist or has no
  // class (group).
  static TypeEnsembleCardinal GetListeArticleDeServiceEnClasseNumero(uint32_t ANumeroService);
  static TypeEnsembleCardinal GetListeArticleDeServiceEnGroupeNumero(uint32_t ANumeroService);
  // Both; with ASansSousServices only for a subject service.
  static TypeEnsembleCardinal GetListeCoursDeServiceNumero(uint32_t ANumeroService, bool ASansSousServices);
  static bool EstUnCoursNormal(uint32_t ANumero);
  // Linked to a class and to no group.
  static bool EstEnClasse(uint32_t ANumero);
  // Empty for a course that does not exist.
  static TypeDomaine GetDomaineCours(uint32_t ANumero);

  // The weeks (into ADomaineActif) in which the course takes place within
  // the span, the course lying wholly before APlaceAnnuelleDebut in the first
  // week or after APlaceAnnuelleFin in the last left out; without
  // AAvecCoursAnnule a week where the course is modified is left out too.
  // True when some week of 1 to 52 remains.
  static bool LeCoursNumeroEstDansLaPeriode(uint32_t ANumeroCours, uint32_t APlaceAnnuelleDebut,
                                            uint32_t APlaceAnnuelleFin, TypeDomaine& ADomaineActif,
                                            bool AAvecCoursAnnule);
  // The courses of the class (group) in the span, ascending.
  static TypeListeCardinal GetListeArticleDeClasseSurLaPeriode(uint32_t ANumeroClasse, uint32_t APlaceAnnuelleDebut,
                                                               uint32_t APlaceAnnuelleFin, bool AAvecCoursAnnule);
  static TypeListeCardinal GetListeArticleDeGroupeSurLaPeriode(uint32_t ANumeroGroupe, uint32_t APlaceAnnuelleDebut,
                                                               uint32_t APlaceAnnuelleFin, bool AAvecCoursAnnule);
  // The lists of each of the pupil's classes over the span's dates, then of
  // each of his groups: a course reached through two of them comes twice.
  static TypeListeCardinal GetListeArticleDELeveSurLaPeriode(uint32_t ANumeroEleve, uint32_t APlaceAnnuelleDebut,
                                                             uint32_t APlaceAnnuelleFin, bool AAvecCoursAnnule);
  // The same over the places of one week.
  static TypeListeCardinal GetListeArticleDEleveSurLaSemaine(uint32_t ANumeroEleve, uint32_t ASemaine,
                                                             bool AAvecCoursAnnule);
  // Course -> weeks it takes place in, over the span.
  static MappingCardinalDomaine GetListeArticleDomaineDeClasseSurLaPeriode(uint32_t ANumeroClasse,
                                                                          uint32_t APlaceAnnuelleDebut,
                                                                          uint32_t APlaceAnnuelleFin,
                                                                          bool AAvecCoursAnnule);
  static MappingCardinalDomaine GetListeArticleDomaineDeGroupeSurLaPeriode(uint32_t ANumeroGroupe,
                                                                          uint32_t APlaceAnnuelleDebut,
                                                                          uint32_t APlaceAnnuelleFin,
                                                                          bool AAvecCoursAnnule);
  static MappingCardinalDomaine GetListeArticleDomaineDeProfesseurSurLaPeriode(uint32_t ANumeroProfesseur,
                                                                              uint32_t APlaceAnnuelleDebut,
                                                                              uint32_t APlaceAnnuelleFin,
                                                                              bool AAvecCoursAnnule);
  // The class's mapping merged with those of the groups of its pupils: a
  // course met twice gets the union of its weeks.
  static MappingCardinalDomaine GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(
      uint32_t ANumeroClasse, uint32_t APlaceAnnuelleDebut, uint32_t APlaceAnnuelleFin, bool AAvecCoursAnnule);
  // The mappings of the pupil's classes, then groups, merged the same way.
  static MappingCardinalDomaine GetListeArticleDomaineDELeveSurLaPeriode(uint32_t ANumeroEleve,
                                                                        uint32_t APlaceAnnuelleDebut,
                                                                        uint32_t APlaceAnnuelleFin,
                                                                        bool AAvecCoursAnnule);
  // The places of course the pupil has in the span, weeks where he is
  // exempted or not a member of the course's class (group) left out.
  static int32_t GetDureeDesCoursDeLElevePourLaPeriode(uint32_t ANumeroEleve, uint32_t APlaceAnnuelleDebut,
                                                       uint32_t APlaceAnnuelleFin);
};

class TGestionCours {
 public:
  TGestionCours() = delete;

  // Adds the lesson-book entries of courses without week, and those whose
  // weeks leave their course's weeks (the set is not emptied first).
  static void RechercheCahiersDeTextesAssociesADesCoursSansDomaine(TypeEnsembleCardinal& ATabDesCDTAPbme);
  // Deletes through the service every course without week.
  static void NettoyerLesCoursSansDomaine();
  // Same subject, first class and group, place, duration, period, status and
  // teachers: the rooms are not compared.
  static bool EstIdentiqueALaSallePres(uint32_t ANumeroArticle1, uint32_t ANumeroArticle2);
};

namespace VlmCours {

// Every course, in article-number order.
bool ParcourirCours(const TypeFonctionParcours& AFonction);
// The courses of the status, in (status, place) order.
bool ParcourirCoursDeStatut(TypeStatutCours AStatut, const TypeFonctionParcours& AFonction);
// The courses linked to the current class (group), ascending; True at the
// first callback answering True.
bool ParcourirCoursDeLaClasseCourante(const TypeFonctionParcours& AFonction);
bool ParcourirCoursDuGroupeCourant(const TypeFonctionParcours& AFonction);
// Each occurrence (course, week) of the courses of ATableau that lies in the
// date-time window: True from a callback ends the walk with True; False ends
// that course's weeks.
bool ParcourirCoursDuTableauSurPeriode(const TypeEnsembleCardinal& ATableau, const TypeFonctionParcours& AFonction,
                                       bool ASansControleModification, TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirCoursDeLaClasseCouranteSurPeriode(const TypeFonctionParcours& AFonction, bool ASansControleModification,
                                                TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirCoursDuGroupeCourantSurPeriode(const TypeFonctionParcours& AFonction, bool ASansControleModification,
                                             TDateTime ADateDebut, TDateTime ADateFin);
// The walks of the current pupil's classes, then groups, over the window;
// answers True.
bool ParcourirCoursDeLEleveCourantSurPeriode(const TypeFonctionParcours& AFonction, bool ASansControleModification,
                                             TDateTime ADateDebut, TDateTime ADateFin);
// 0 for course 0 or a missing course; EnseignementAnnule when modified in
// the week; else its status.
TypeStatutCours StatutCoursDansSemaine(uint32_t ANumeroCours, uint32_t ASemaine);
// A course of the status taking place in week ASemaine at a place shared
// with the current course, linked to the current teacher (AParProfesseur) or
// to the current pupil's class or group that week (AParEleve).
bool ChercherCoursDeStatutSimultane(TypeStatutCours AStatut, uint32_t ASemaine, bool AParProfesseur,
                                    uint32_t& ANumeroTrouve, bool AParEleve);
bool ChercherRemplacementSimultane(uint32_t ASemaine, bool AParProfesseur, bool AParEleve);
bool ChercherPermanenceSimultanee(uint32_t ASemaine, bool AParProfesseur, bool AParEleve);
// Deletes the courses meeting the morning (0) or afternoon (1) of the open
// day AJour of the week; any other half-day deletes nothing.
void SupprimerCoursDeDemiJournee(uint32_t AJour, uint32_t ADemiJournee);
// The latest course of the current teacher and subject for the current
// pupil before the current course, looked for in ASemaine and then in the
// weeks before it; ASemaine becomes the week where it was found. 0 when
// none.
uint32_t CoursPrecedentDuProfesseur(uint32_t& ASemaine);
// The courses need no conversion after a load: answers False.
bool ConvertirApresChargement();

}  // namespace VlmCours
