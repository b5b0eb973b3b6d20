#pragma once
// The courses that an absence of a teacher, group, class, class part or room
// covers, week by week, and through which absent resource: TInfosAbsences
// reads one row of TXiAbsenceRessource and, on its first walk, builds the map
// course number -> covered slices (TInfosCoursSurAbsence), which it owns and
// never rebuilds: later changes to the base are not seen by an existing
// object, so users create one per operation. It also answers which course
// lies under the absence at a week place and whether that course is
// substituted there, and walks the half-days of the absence.
//
// Places: an absolute place counts places per day over every calendar day
// from the grid's origin; a week place counts them over the open days of one
// week (numbered from 1: the week of an absolute place is place div (7 x
// places per day) + 1). The base is the caller's (not owned). Main thread
// only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/Methode.h"
#include "foundation/TypeListe.h"
#include "platform/Classe.h"
#include "platform/Ensemble.h"
#include "tables/common/ListeGenreRessourceEtNumero.h"
#include "tables/common/Type_JoursSemaine.h"
#include "tables/timetable/Type_StatutCours.h"

class TBaseXiTrv;
class TMultiAssociationCardinalObjet;

// Which related resources of the absent one also count: the class of a class
// part, the components of a group or class (never those of a class part).
enum TypeOptionParcoursAbsenceRessource : uint8_t { opaAvecClasseMere, opaAvecComposantes };
using TypeOptionsParcoursAbsenceRessource =
    TEnsemble<TypeOptionParcoursAbsenceRessource, opaAvecClasseMere, opaAvecComposantes>;
// One bit per course status (the same type as the course-resource links').
using TypeEnsembleStatutsCours = TEnsemble<TypeStatutCours, EnseignementNormal, EnseignementPermanence>;

// One covered slice of a course in one week: its first covered week place,
// the number of covered places, and the absent resources through which the
// course was found. Owned by the map that holds it; the walk hands its
// visitor a copy.
class TInfosCoursSurAbsence : public TObject {
  MK_CLASSE(TInfosCoursSurAbsence);

 public:
  TInfosCoursSurAbsence(uint32_t APlace, TypeIntervalleDomaineHebdomadaire ASemaine, uint32_t ADuree);
  TInfosCoursSurAbsence(const TInfosCoursSurAbsence&) = default;
  ~TInfosCoursSurAbsence() override;

  void AjouterRessource(TypeGenreRessource AGenre, uint32_t ANumero);

  uint32_t FPlace;
  uint32_t FDuree;
  TypeIntervalleDomaineHebdomadaire FSemaine;
  TypeEnsembleGenreRessourceEtNumero FRessources;
};

// The visitor of a walk: (the caller's parameter, a copy of the slice, the
// absence's number) -> True to stop the walk. A method of an object or a
// plain function; during the call the course table's cursor stands on the
// slice's course.
using TVisiteurCoursSurAbsence =
    TMethode<bool(void* AParametre, const TInfosCoursSurAbsence& AInfos, uint32_t ANumeroAbsence)>;

class TInfosAbsences : public TObject {
  MK_CLASSE(TInfosAbsences);

 public:
  TInfosAbsences(TBaseXiTrv* ABaseXiTrv, uint32_t ANumeroAbsence, TypeOptionsParcoursAbsenceRessource AOptions);
  ~TInfosAbsences() override;
  TInfosAbsences(const TInfosAbsences&) = delete;
  TInfosAbsences& operator=(const TInfosAbsences&) = delete;

  // Visits the covered slices whose course has a status in AStatutsDuCours
  // and, when APlaceMin is not 0, that end (absolute place) at or after it,
  // when APLaceMax is not 0, that start at or before it. Builds the map on
  // the first call (an absence that no longer exists then raises
  // EExceptionArticleInexistant); the course table's cursor is back where it
  // was afterwards. The first visitor's True stops the walk and is the
  // answer; False when none stopped it.
  bool ParcourirCours(void* AParametre, TypeEnsembleStatutsCours AStatutsDuCours, uint32_t APLaceMax,
                      uint32_t APlaceMin, TVisiteurCoursSurAbsence AFaireCeQuIlFaut);

  // The first course, not a father course, of a slice holding the week place
  // APlace of week ASemaine; 0 when none.
  uint32_t GetCoursSousAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine,
                                                 TypeEnsembleStatutsCours AStatutsDuCours);

  // How the course is replaced at the week place APlace of week ASemaine:
  // -1 by a study period, -4 by another substitution with other teachers,
  // else the replacing teacher, which this system does not record: 0.
  static int32_t GetRemplacantCoursPourPlaceEtSemaine(TBaseXiTrv* ABaseXiTrv, uint32_t ANumeroCours, uint32_t ASemaine,
                                                      uint32_t APlace);
  // The same for the ordinary course under the absence there; 0 when none.
  int32_t GetRemplacantAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine);
  static int32_t GetRemplacantAbsencePourPlaceEtSemaine(TBaseXiTrv* ABaseXiTrv, uint32_t ANumeroAbsence,
                                                        uint32_t ASemaine, uint32_t APlace);
  // Looks the ordinary course up; no replacing teacher being recorded,
  // ARemplacants is left as it is.
  void RemplirRemplacantsAbsencePourPlaceEtSemaine(TypeEnsembleCardinal& ARemplacants, uint32_t APlace,
                                                   uint32_t ASemaine);

  // The half-days of the absence, from its first place: a morning (a start
  // before the canteen period) ends on the place before the canteen period's
  // end place, an afternoon on the day's last place, both at the absence's
  // last place at the latest. False once past the absence (the absence
  // is read at each call; a missing one raises EExceptionArticleInexistant).
  bool PremiereDemiJournee(uint32_t& APlaceDebut, uint32_t& APlaceFin, TypeDemiJournee& ADemiJournee);
  bool DemiJourneeSuivante(uint32_t& APlaceDebut, uint32_t& APlaceFin, TypeDemiJournee& ADemiJournee);

 private:
  void ConstruireCarte();
  void AjouterCoursDeRessource(const TypeGenreRessourceEtNumero& ARessource, uint32_t APlaceDebut, uint32_t APlaceFin);

  TBaseXiTrv* FBaseXiTrv;
  uint32_t FNumeroAbsence;
  uint32_t FPlaceCouranteSurParcourirDemiJournee = 0;
  TypeOptionsParcoursAbsenceRessource FOptionsCoursSurAbsence;
  // Built on the first walk; owns its slices.
  TMultiAssociationCardinalObjet* FInfosCoursNumeroSurAbsence = nullptr;
};
