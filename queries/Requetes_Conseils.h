#pragma once
// TRequetesConseils: the class councils of a resource or of a convoked
// person in a session, the councils of a class, the coming convocations of a
// person, the weeks of a course taken by councils, and the president and
// principal teachers of a council.
//
// The tables, blocks and queries are the base object's (not owned); nothing
// is kept between calls and nothing raises: rows that do not exist give
// false, 0 or empty lists. Main thread only.
#include <cstdint>
#include <map>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "foundation/Type_PlaceEtDuree.h"
#include "platform/Ensemble.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/meetings/Type_GenreConvocationConseil.h"

class TXiConseilDeClasse;
class TXiSessionConseil;
class TXiHoraireSession;
class TXiCours;
class TXiClasse;
class TXiRelationCoursRessource;
class TXiConvocationConseil;
class TXiPersonnel;
class TParametresGrille;
class TRequetesSessionsConseil;

using TypeGenresConvocationConseil = TEnsemble<TypeGenreConvocationConseil, GCC_President, GCC_AutrePersonnel>;
// The weeks of a course taken by each council.
using TypeSemainesParConseil = std::map<uint32_t, TypeDomaine>;

class TRequetesConseils : public TRequetesXi {
  MK_CLASSE(TRequetesConseils);

 public:
  TRequetesConseils(TXiConseilDeClasse* AConseils, TXiSessionConseil* ASessions, TXiHoraireSession* AHorairesSession,
                    TXiCours* ACours, TXiClasse* AClasses, TXiRelationCoursRessource* ARelationsCoursRessource,
                    TXiConvocationConseil* AConvocations, TXiPersonnel* APersonnels,
                    TParametresGrille* AParametresGrille, TRequetesSessionsConseil* ARequetesSessionsConseil);

  // The councils of ASession held in the council courses the resource is
  // linked to (only its compulsory links with AObligatoires), and those
  // links, in the order of the resource's links. Both lists are emptied
  // first.
  void ConseilsDeRessourceDansSession(uint32_t ANumero, TypeGenreRessource AGenre, uint32_t ASession,
                                      TypeListeCardinal& AConseils, TypeListeCardinal& ALiens, bool AObligatoires);
  void ConseilsDeRessourceDansSession(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                      bool AObligatoires, TypeListeCardinal& AConseils);
  void LiensConseilsDeRessourceDansSession(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                           TypeListeCardinal& ALiens);
  // The councils of ASession the person is convoked to under one of AGenres
  // (compulsory convocations only with AObligatoires), kind by kind.
  void ConseilsDeConvoqueDansSession(uint32_t ASession, TypeGenresConvocationConseil AGenres, uint32_t ANumero,
                                     bool AObligatoires, TypeListeCardinal& AConseils);
  // The councils held in the class's council courses (all weeks).
  TypeEnsembleCardinal ConseilsDeClasse(uint32_t AClasse);
  // The person's convocations to councils of the sessions not over yet.
  void ConvocationsAVenir(TypeGenreConvocationConseil AGenre, uint32_t ANumero, TypeEnsembleCardinal& AConvocations);
  // The placement (timetable places) meets the session's weeks and ends,
  // within its day, after the start of the session day.
  bool PlacementTouchePlageSession(const TypePlaceEtDuree& APlacement, uint32_t ASession);
  // The council's placed course meets the placement (session places).
  bool ConseilChevauchePlacement(const TypePlaceEtDuree& APlacement, uint32_t AConseil);
  // One council of the resource in the session overlaps one of the
  // placements of the course placement inside the session.
  bool RessourceEnConseilPendantCours(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                      const TypePlaceEtDuree& APlacement, bool AObligatoires);
  // One teacher or room of the course is compulsory in a council of the
  // session that overlaps the course.
  bool CoursGeneParSession(uint32_t ACours, uint32_t ASession);
  // The weeks of ADomaine in which councils take the course's teachers or
  // rooms while it takes place, overall and per council. Both are emptied
  // first.
  void SemainesConcerneesParConseils(uint32_t ACours, const TypeDomaine& ADomaine,
                                     TypeSemainesParConseil& ASemainesParConseil, TypeDomaine& ASemaines);
  void SemainesConcerneesParConseils(uint32_t ACours, const TypeDomaine& ADomaine, TypeDomaine& ASemaines);
  bool EstProfPrincipalDuConseil(uint32_t AProfesseur, uint32_t AConseil);
  // The staff member is convoked as the compulsory president of the council
  // and may preside; AConvocation is that convocation (0 when none).
  bool EstPresidentDuConseil(uint32_t APersonnel, uint32_t AConseil, uint32_t& AConvocation);
  bool EstConvoqueAuConseil(uint32_t APersonnel, uint32_t AConseil);
  // The first staff member convoked as president who presides; 0 when none.
  uint32_t PresidentDuConseil(uint32_t AConseil, uint32_t& AConvocation);
  // The classes of the council's course (all weeks); the union over the
  // councils of a session. Emptied first.
  void ClassesDuConseil(uint32_t AConseil, TypeEnsembleCardinal& AClasses);
  void ClassesDeSession(uint32_t ASession, TypeEnsembleCardinal& AClasses);

 private:
  uint32_t PlacesParJour() const;

  TXiConseilDeClasse* FConseils;
  TXiSessionConseil* FSessions;
  TXiHoraireSession* FHorairesSession;
  TXiCours* FCours;
  TXiClasse* FClasses;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiConvocationConseil* FConvocations;
  TXiPersonnel* FPersonnels;
  TParametresGrille* FParametresGrille;
  TRequetesSessionsConseil* FRequetesSessionsConseil;
};
