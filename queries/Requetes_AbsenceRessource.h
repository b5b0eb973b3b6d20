#pragma once
// TRequetesAbsenceRessource: the absences of teachers, groups, classes,
// class parts and rooms: whether a resource is absent over places, the
// absences of a resource and of the resources tied to it, whether two
// absences join into one, the weeks of an absence, the first and last
// teaching places of a week, and the teachers who chaperone a pupil-set
// absence (a teacher absent for a reason whose teacher status is
// Accompagnateur, spanning a class absence of the same reason).
//
// The tables, blocks and queries are the base object's (not owned); nothing
// is kept between calls and nothing raises: absences, reasons and links that
// do not exist are skipped or give false, 0 or empty sets. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/Type_GenreRessource.h"

class TXiAbsenceRessource;
class TXiMotifAbsenceRessource;
class TXiJourFerie;
class TXiRelationAbsenceRessourceProf;
class TParametresGrille;
class TParametresAnnee;
class TRequetesPlaces;
class TRequetesRessource;
struct TypeAbsenceRessource;
enum class TypeStatutMotif : uint8_t;

// The options of AbsencesDeRessource: the tied resources that count.
inline constexpr uint8_t cAbsencesAvecComposants = 1;
inline constexpr uint8_t cAbsencesAvecContenants = 2;

class TRequetesAbsenceRessource : public TRequetesXi {
  MK_CLASSE(TRequetesAbsenceRessource);

 public:
  TRequetesAbsenceRessource(TXiAbsenceRessource* AAbsences, TXiMotifAbsenceRessource* AMotifs,
                            TXiJourFerie* AJoursFeries, TXiRelationAbsenceRessourceProf* ARelationsAbsenceProf,
                            TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee,
                            TRequetesPlaces* ARequetesPlaces, TRequetesRessource* ARequetesRessource);

  // One absence of the resource covers [APremiere, ADerniere] (absolute
  // places); with AParLiees, for a class part, one of the resources tied to
  // it too.
  bool EstAbsentSurPlaces(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APremiere, uint32_t ADerniere,
                          bool AParLiees);
  // The absences of the resource and of the resources tied to it (AOptions:
  // a sum of cAbsences...), ordered by (kind, resource, reason, first place)
  // or, with AOrdre 1, by (kind, resource, first place, reason). AAbsences
  // is emptied first.
  void AbsencesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, int32_t AOrdre, uint8_t AOptions,
                           TypeListeCardinal& AAbsences);
  // The absence ASuivante continues APrecedente: same reason and resource,
  // and it starts on the place after, or on the first place of the first
  // open day after the day on whose last place APrecedente ends.
  bool AbsencesRessourceContigues(uint32_t ASuivante, const TypeAbsenceRessource& APrecedente);
  // The status of the absence's reason for its kind of resource; SMAucun
  // when the absence does not exist.
  TypeStatutMotif StatutMotifAbsence(uint32_t AAbsence);
  // The school weeks from the date of the first place to that of the last.
  void DomaineAbsence(uint32_t AAbsence, TypeDomaine& ADomaine);
  // The first (last) teaching place of the week from the open place
  // APlaceDansSemaine on (back).
  uint32_t PremierePlaceOuvree(uint32_t APlaceDansSemaine, int32_t ASemaine);
  uint32_t DernierePlaceOuvree(uint32_t APlaceDansSemaine, int32_t ASemaine);
  // The teacher absence AAbsenceProfesseur chaperones the pupil-set absence
  // AAbsenceClasse (with AAvecLien, only when the teacher is named for it).
  bool AccompagneAbsence(uint32_t AAbsenceProfesseur, uint32_t AAbsenceClasse, bool AAvecLien);
  // The same, and it chaperones no other absence.
  bool AccompagneSeulementAbsence(uint32_t AAbsenceProfesseur, uint32_t AAbsenceClasse, bool AAvecLien);
  // The teacher absences that chaperone AAbsenceClasse and only it (named
  // for it), of teachers outside AExclus. AAccompagnateurs is emptied first.
  void AccompagnateursDAbsence(uint32_t AAbsenceClasse, const TypeEnsembleCardinal& AExclus,
                               TypeListeCardinal& AAccompagnateurs);
  // The teacher's absence at the first place of AAbsenceClasse chaperones it.
  bool ProfesseurAccompagneAbsence(uint32_t AProfesseur, uint32_t AAbsenceClasse, bool AAvecLien);
  // The teacher's chaperone links to pupil-set absences meeting [APremiere,
  // ADerniere] that the teacher no longer chaperones. ALiens is emptied
  // first.
  void LiensAccompagnateurObsoletes(uint32_t APremiere, uint32_t ADerniere, uint32_t AProfesseur,
                                    TypeListeCardinal& ALiens);
  // The teacher's chaperone links to the pupil-set absences (outings)
  // meeting [APlaceDebut, APlaceFin], in the order of the teacher's links.
  // AListe is emptied first.
  void NumerosRelationsAccompagnementDeProf(uint32_t APlaceDebut, uint32_t APlaceFin, TypeListeCardinal& AListe,
                                            uint32_t ANumeroProf);
  // The school weeks of the year.
  const TypeDomaine& SemainesDeLAnnee() const;

 private:
  uint32_t PlacesParJour() const;
  // Within the school year, an open week day and not a holiday.
  bool EstDateDEnseignement(uint32_t APlace) const;

  TXiAbsenceRessource* FAbsences;
  TXiMotifAbsenceRessource* FMotifs;
  TXiJourFerie* FJoursFeries;
  TXiRelationAbsenceRessourceProf* FRelationsAbsenceProf;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesRessource* FRequetesRessource;
};
