#pragma once
// TRequetesSessionsConseil: the grid of a class-council session (a session
// day starts at a place of the timetable day and counts places of its own
// resolution), the conversion of timetable places into session places, the
// placements a course has inside a session, and the weeks of a course that
// the sessions cancel.
//
// The tables, blocks and queries are the base object's (not owned); nothing
// is kept between calls and nothing raises: rows that do not exist give
// false, 0 or empty lists. Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "foundation/Type_PlaceEtDuree.h"
#include "platform/DateHeure.h"

class TXiSessionConseil;
class TXiConseilDeClasse;
class TXiCours;
class TXiCoursGenantSession;
class TXiRelationCoursRessource;
class TParametresGrille;
class TParametresAnnee;
class TRequetesPlaces;
class TRequetesCoursDeRessource;
struct TypeSessionConseil;

using TypePlacementsSession = std::vector<TypePlaceEtDuree>;

// The councils of a session whose date falls outside [DateDebut, DateFin]:
// ConseilsHorsDates fills the two lists (emptied first).
struct TypeListesConseilsHorsDates {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  TypeListeCardinal Conseils;
  TypeListeCardinal ConseilsImposes;
};

class TRequetesSessionsConseil : public TRequetesXi {
  MK_CLASSE(TRequetesSessionsConseil);

 public:
  TRequetesSessionsConseil(TXiSessionConseil* ASessions, TXiConseilDeClasse* AConseils, TXiCours* ACours,
                           TXiCoursGenantSession* ACoursGenantSession,
                           TXiRelationCoursRessource* ARelationsCoursRessource, TParametresGrille* AParametresGrille,
                           TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
                           TRequetesCoursDeRessource* ARequetesCoursDeRessource);

  // AN is a non-zero multiple of the grid's places per sequence.
  bool EstMultipleDeSequence(int32_t AN) const;
  // With S the grid's places per sequence: (C div S) x (A - D x S) when C is
  // a multiple of S, else (A div S - D) x C.
  int32_t ConvertirNombrePlaces(int32_t A, int32_t C, int32_t D) const;
  // Every school week from the session's first date to its last.
  TypeDomaine SemainesDeSession(uint32_t ASession);
  // A place of the timetable day and a number of places become a place of
  // the session day and a number of session places; false (and ADuree 0)
  // when the course lies outside the session day.
  bool ConvertirPlaceVersSession(uint32_t ASession, uint32_t& APlace, uint32_t& ADuree);
  // The placements (session place, session places, one week) of a course
  // placed at APlacement (open place in the week, places, weeks) on each of
  // its days inside the session. APlacements is emptied first.
  void PlacesDeCoursDansSession(uint32_t ASession, const TypePlaceEtDuree& APlacement,
                                TypePlacementsSession& APlacements);
  // One council of the session shares a resource with the course within the
  // weeks of one of the course's placements in the session.
  bool CoursGeneParConseil(uint32_t ACours, uint32_t ASession, TypePlacementsSession& APlacements);
  // The weeks of the course that the sessions listing it as cancelled
  // (pcgAnnule) take, where a council of the session conflicts with it.
  TypeDomaine SemainesAnnuleesParSessions(uint32_t ACours);
  // The placed councils of the session whose date lies outside the dates of
  // AListes (see TypeListesConseilsHorsDates): the first list, or without
  // AParEtat the second list for those whose course is Impose.
  void ConseilsHorsDates(TypeListesConseilsHorsDates& AListes, uint32_t ASession, bool AParEtat);

 private:
  // The date of a council from its course's session place; false when the
  // council or its course is missing or not placed.
  bool DateDeConseil(uint32_t AConseil, const TypeSessionConseil& ASession, TDateTime& ADate, bool& AImpose);
  uint32_t PlacesParSequenceGrille() const;

  TXiSessionConseil* FSessions;
  TXiConseilDeClasse* FConseils;
  TXiCours* FCours;
  TXiCoursGenantSession* FCoursGenantSession;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;
};
