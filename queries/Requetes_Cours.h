#pragma once
// TRequetesCours: questions about one course row of the timetable: its dates
// in a week, its duration, how many weeks it runs within a week domain,
// whether it is an ordinary course, whether its domain is only partly covered
// by its family or its resources, and whether its week domains follow the
// periods of its calendar.
//
// The tables, blocks and queries are the base object's (not owned). Numbers
// of rows that do not exist give the neutral answer (0, zero duration,
// false); nothing raises. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/Duree.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"

class TXiAlternance;
class TXiProfesseur;
class TXiClasse;
class TXiPartieDeClasse;
class TXiSalle;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiCalendrier;
class TXiRelationCoursRessource;
class TXiCours;
class TXiMatiere;
class TParametresGrille;
class TParametresAnnee;
class TRequetesAlternance;
class TRequetesDomaines;
class TRequetesPlaces;
struct TypeCours;

// The particularities of a course (ParticularitesDeCours), combined.
using TypeParticularitesCours = uint32_t;
// Fewer than two resource links within the domain.
inline constexpr TypeParticularitesCours cParticulariteMoinsDeDeuxRessources = 1;
inline constexpr TypeParticularitesCours cParticulariteCoursPere = 2;
inline constexpr TypeParticularitesCours cParticulariteCoursFils = 4;
// Its ModeRepartition is not Aucun.
inline constexpr TypeParticularitesCours cParticulariteRepartition = 8;
// EstDomainePartiel with the rooms.
inline constexpr TypeParticularitesCours cParticulariteDomainePartiel = 16;
// A link with an alternation other than the empty one, a weighting, or a
// subject other than the predefined one.
inline constexpr TypeParticularitesCours cParticulariteRelationParticuliere = 32;
// Its status is not EnseignementNormal.
inline constexpr TypeParticularitesCours cParticulariteStatut = 64;

// Every child course of a parent course (any status), in the order of the
// courses' parent index.
TDynArray<uint32_t> NumerosTousCoursFils(TXiCours* ACours, uint32_t APere);
// The parent at the top of a child's chain (the course itself when it is not
// a child); 0 when a course of the chain is missing or the chain loops.
uint32_t NumeroCoursRacine(TXiCours* ACours, uint32_t ANumero);

class TRequetesCours : public TRequetesXi {
  MK_CLASSE(TRequetesCours);

 public:
  TRequetesCours(TXiAlternance* AAlternances, TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
                 TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                 TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternancePeriodeCalendrier,
                 TXiCalendrier* ACalendriers, TXiRelationCoursRessource* ARelationsCoursRessource, TXiCours* ACours,
                 TXiMatiere* AMatieres, TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee,
                 TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ARequetesDomaines,
                 TRequetesPlaces* ARequetesPlaces);

  // The date of the course's first place (or, with AFin, of its last one) in
  // the week ASemaine (from 1), with the time of the slot's start (end with
  // AFin) when AAvecHeure; 0 when the course does not exist or is not placed.
  TDateTime DateDeCours(uint32_t ACours, int32_t ASemaine, bool AFin, bool AAvecHeure);
  // The course's number of places times the duration of one place; zero
  // when the course does not exist.
  TypeDuree DureeDeCours(uint32_t ACours);
  // The open weeks of its potential domain within ADomaine; halved (upward)
  // for a fortnight course.
  int32_t NombreSemainesPotentielles(uint32_t ACours, const TypeDomaine& ADomaine);
  // A placed course: the open weeks of its domain within ADomaine; otherwise
  // NombreSemainesPotentielles.
  int32_t NombreSemainesDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // The cParticularite* flags of the course; 0 when it does not exist.
  TypeParticularitesCours ParticularitesDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  bool EstCoursOrdinaire(uint32_t ACours, const TypeDomaine& ADomaine);
  // A normal course whose family does not fill ADomaine in the weeks it
  // takes place, or whose resources (rooms only when AAvecSalles) miss some
  // of those weeks.
  bool EstDomainePartiel(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSalles);
  // A normal course whose potential domain meets ADomaine and also holds an
  // open week outside it.
  bool CoursDebordeDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);
  // A parent course with a teacher, class, class part or room that none of
  // its children takes.
  bool PereARessourcesNonReparties(uint32_t ACours);
  // The course's weeks and those of its links (and of its family's) are
  // unions of the periods of ACalendrier (0: all weeks).
  bool EstCoursConformeAuCalendrier(uint32_t ACours, uint32_t ACalendrier);

 private:
  bool LireCours(uint32_t ACours, TypeCours& ARecord) const;
  bool EstPlace(uint32_t ACours, const TypeCours& ARecord) const;
  bool EstDomainePartielDeMembre(uint32_t AMembre, const TypeDomaine& ADomaine, bool AAvecSalles);
  bool DomaineConforme(const TypeDomaine& ADomaine, uint32_t ACalendrier);
  bool CoursSeulConforme(uint32_t ACours, const TypeCours& ARecord, uint32_t ACalendrier);

  TXiAlternance* FAlternances;
  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiSalle* FSalles;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationsAlternancePeriodeCalendrier;
  TXiCalendrier* FCalendriers;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiCours* FCours;
  TXiMatiere* FMatieres;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TRequetesAlternance* FRequetesAlternance;
  TRequetesDomaines* FRequetesDomaines;
  TRequetesPlaces* FRequetesPlaces;
};
