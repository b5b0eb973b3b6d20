#pragma once
// TRequetesCoursDEleve: the courses a pupil attends through the classes,
// groups and class parts he belongs to (each only in the weeks of his
// membership), the resources through which he is in a course, and the
// courses that take place within a span of dates or places, leaving out the
// weeks in which a course is cancelled, replaced or otherwise affected.
//
// AFiltre is the group filter of the pupil queries (TRequetesEleve::
// GroupesDEleve). The tables, blocks and queries are the base object's (not
// owned); nothing is kept between calls and nothing raises. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

class TXiCours;
class TXiRelationRessourceEleve;
class TParametresAnnee;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesEleveVlm;
class TRequetesPlaces;
class TRequetesSubstituts;

class TRequetesCoursDEleve : public TRequetesXi {
  MK_CLASSE(TRequetesCoursDEleve);

 public:
  TRequetesCoursDEleve(TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource,
                       TXiRelationRessourceEleve* ARelationsRessourceEleve, TParametresAnnee* AParametresAnnee,
                       TParametresGrille* AParametresGrille, TRequetesCours* ARequetesCours,
                       TRequetesCoursDeRessource* ARequetesCoursDeRessource, TRequetesEleveVlm* ARequetesEleve,
                       TRequetesPlaces* ARequetesPlaces, TRequetesSubstituts* ARequetesSubstituts);

  // The courses of the groups, classes and class parts the pupil belongs to
  // over [ADebut, AFin], each in the weeks of his membership, with a status
  // in AStatuts and a relation outside AParentesExclues. ACours is emptied
  // first.
  void CoursDEleve(uint32_t AEleve, TypeEnsembleStatutsCours AStatuts, TDateTime ADebut, TDateTime AFin,
                   TypeEnsembleParentesCours AParentesExclues, int32_t AFiltre, TypeEnsembleCardinal& ACours);
  // CoursDEleve over the dates of ADomaine.
  void CoursDEleveDansDomaine(uint32_t AEleve, const TypeDomaine& ADomaine, TypeEnsembleStatutsCours AStatuts,
                              TypeEnsembleParentesCours AParentesExclues, int32_t AFiltre,
                              TypeEnsembleCardinal& ACours);
  // One of the pupil's groups, classes or class parts at ADate takes part in
  // the course in the week of ADate.
  bool EleveDansCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate);
  // The placed courses of ACoursSource that take place between ADebut and
  // AFin (date and time) in a week of their own, not affected that week
  // unless ASansFiltre; in the order of ACoursSource. ACours is emptied
  // first.
  void CoursPlacesDansPeriode(const TypeListeCardinal& ACoursSource, TDateTime ADebut, TDateTime AFin, bool ASansFiltre,
                              TypeListeCardinal& ACours);
  void CoursDEleveDansPeriode(uint32_t AEleve, bool ASansFiltre, TDateTime ADebut, TDateTime AFin,
                              TypeEnsembleStatutsCours AStatuts, TypeEnsembleParentesCours AParentesExclues,
                              int32_t AFiltre, TypeListeCardinal& ACours);
  // The placed course meets the absolute places [APlaceDebut, APlaceFin] in
  // a week of its own, not affected that week unless ASansFiltre.
  bool CoursALieuEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin, bool ASansFiltre);
  void CoursDEleveEntrePlaces(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin, bool ASansFiltre,
                              TypeEnsembleStatutsCours AStatuts, TypeEnsembleParentesCours AParentesExclues,
                              int32_t AFiltre, TypeEnsembleCardinal& ACours);
  // The pupil's groups, classes and class parts (over the dates of ADomaine)
  // that take part in the course within ADomaine, by kind; true when one
  // does.
  bool RessourcesDEleveDansCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                 TypeEnsemblesParGenreRessource& ARessources, int32_t AFiltre);
  // The resource through which the pupil is in the course (his class, else
  // his class part, else his group) and his weeks in it within ADomaine;
  // with AUnique, false when he is in the course through two resources of a
  // kind.
  bool RessourceDEleveDansCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine, TypeDomaine& ASemaines,
                                TypeGenreRessourceEtNumero& ARessource, int32_t AFiltre, bool AUnique);
  // The subject under which the course is shown to the pupil; 0 when he is
  // not in it.
  uint32_t MatiereDeCoursPourEleve(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine, int32_t AFiltre);
  // The resources of AGenreVoulu the course shows to the pupil, seen from
  // each of his resources in it; unless ACumuler, ARessources is emptied
  // first.
  void RessourcesDeCoursVuesDEleve(TypeGenreRessource AGenreVoulu, bool AAvecComposants, uint32_t ACours,
                                   uint32_t AEleve, const TypeDomaine& ADomaine, bool ACumuler, int32_t AFiltre,
                                   TypeEnsemblesParGenreRessource& ARessources);

 private:
  // The course is Impose or Pose (a child's state read on its father).
  bool EstCoursPlace(uint32_t ACours) const;
  // The pupil's week domain in the resource over the dates of ADomaine,
  // within ADomaine.
  TypeDomaine SemainesDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                          const TypeDomaine& ADomaine, int32_t AFiltre);

  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiRelationRessourceEleve* FRelationsRessourceEleve;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TRequetesCours* FRequetesCours;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;
  TRequetesEleveVlm* FRequetesEleve;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesSubstituts* FRequetesSubstituts;
};
