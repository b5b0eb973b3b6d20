#pragma once
// TRequetesCoursDeRessource: the courses, links, subjects, alternations and
// weekly durations of a timetable resource (teacher, group, class, class
// part, room), through the resource links of the courses and the ties
// between resources (TRequetesRessource). The searches stop at the first
// link found. Domaine is a week domain; Exclues is a list of link numbers to
// ignore.
//
// The tables, blocks and queries are the base object's (not owned). Numbers
// that designate no row give empty sets, false or 0; nothing raises. Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/Duree.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/Ensemble.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

class TXiRelationCoursRessource;
class TXiRelationRessourceEleve;
class TXiRelationGroupeComposante;
class TXiCours;
class TXiMatiere;
class TXiAlternance;
class TXiSalle;
class TXiRelationSalles;
class TXiPartieDeClasse;
class TParametresAnnee;
class TRequetesPlaces;
class TRequetesRessource;
class TRequetesCours;
class TRequetesAlternance;
class TRequetesDomaines;

class TRequetesCoursDeRessource : public TRequetesXi {
  MK_CLASSE(TRequetesCoursDeRessource);

 public:
  TRequetesCoursDeRessource(TXiRelationCoursRessource* ARelationsCoursRessource,
                            TXiRelationRessourceEleve* ARelationsRessourceEleve,
                            TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiCours* ACours,
                            TXiMatiere* AMatieres, TXiAlternance* AAlternances, TXiSalle* ASalles,
                            TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* APartiesDeClasse,
                            TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
                            TRequetesRessource* ARequetesRessource, TRequetesCours* ARequetesCours,
                            TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ARequetesDomaines);

  // The first link of the course for the resource whose weeks meet ADomaine
  // and that AExclues does not hold, in the table's order.
  bool RelationDeRessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                    const TypeDomaine& ADomaine, const TypeListeCardinal& AExclues,
                                    uint32_t& ARelation);
  // The resource takes part in the course; with AParLiees, also through a
  // tied resource (a class's parts, a part's class) in a child course.
  bool RessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours, const TypeDomaine& ADomaine,
                          bool AParLiees, const TypeListeCardinal& AExclues);
  // The first link of the resource or of a tied resource in the course (its
  // children with AAvecFils when it is a parent course). AEtendu widens the
  // ties to the containers and, unless ALarge, to the components.
  bool RessourceOuLieeDansCours(uint32_t& ARelation, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                const TypeDomaine& ADomaine, bool AEtendu, bool ALarge, bool AAvecFils,
                                const TypeListeCardinal& AExclues);
  // The first link in the course of a resource of RessourcesLiees with the
  // given flags, the kinds of AGenresExclus skipped.
  bool RessourceDansCoursSelonLiens(uint32_t& ARelation, uint32_t ACours, uint32_t ANumero, TypeGenreRessource AGenre,
                                    const TypeDomaine& ADomaine, bool AAvecComposants, bool AAvecContenants,
                                    bool AAvecGroupesContenants, bool AFamilleSalles,
                                    TypeEnsembleGenresRessource AGenresExclus, const TypeListeCardinal& AExclues);
  // The links of the resource and of its components (containers too, except
  // for a room; with AFamilleSalles a room's whole room group), groups
  // skipped, whose course exists, has a status of AStatuts and whose weeks
  // meet ADomaine. Sorted, no repeats.
  void RelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatutsCours AStatuts,
                            const TypeDomaine& ADomaine, bool AFamilleSalles, TypeEnsembleCardinal& ARelations);
  // The courses of RelationsDeRessource.
  void CoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatutsCours AStatuts,
                        const TypeDomaine& ADomaine, bool AFamilleSalles, TypeEnsembleCardinal& ACours);
  // The largest number, over the weeks of ADomaine, of the course's links of
  // that kind naming the resource (or, with AParLiees, a resource tied to it)
  // in the week; 0 when ADomaine is empty.
  int32_t NombreMaxCoursParSemaine(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                   const TypeDomaine& ADomaine, bool AParLiees);
  // The course has, within ADomaine, a link to another group sharing a
  // class or class part with AGroupe.
  bool CoursAvecGroupeChevauchant(uint32_t AGroupe, uint32_t ACours, const TypeDomaine& ADomaine);
  // The subjects under which the course is shown for the resource.
  void MatieresDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                    bool AAvecMatiereDuCours, const TypeDomaine& ADomaine,
                                    TypeEnsembleCardinal& AMatieres);
  uint32_t MatiereDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                       const TypeDomaine& ADomaine);
  // The alternations, likewise.
  void AlternancesDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                       bool AAvecAlternanceDuCours, const TypeDomaine& ADomaine,
                                       TypeEnsembleCardinal& AAlternances);
  // With ASansEvidente, an alternation that only repeats the period of a
  // whole-year course gives 0.
  uint32_t AlternanceDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                          const TypeDomaine& ADomaine, bool ASansEvidente);
  // The course's weekly duration for the resource over the period; AAlternance
  // -1 chooses the alternation. ADuree gets the result too.
  TypeDuree DureeHebdomadaireDeCours(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                     TypeDuree ADureeCours, const TypeDomaine& ADomainePeriode,
                                     const TypeDomaine& ADomaineAnnee, int64_t AAlternance, TypeDuree& ADuree);
  // The resources of the course of kind AGenreVoulu (and of the kinds it
  // drags along) seen from the resource and its tied resources, one set per
  // kind; emptied first unless ACumuler.
  void RessourcesDeCoursVuesDeRessource(TypeGenreRessource AGenreVoulu, bool AAvecComposants, uint32_t ACours,
                                        TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecLiesComposants,
                                        bool AAvecContenants, bool AAvecGroupesContenants, bool AFamilleSalles,
                                        const TypeDomaine& ADomaine, bool ACumuler,
                                        TypeEnsemblesParGenreRessource& ARessources);

 private:
  enum class Collecte : uint8_t { Matieres, Alternances };
  void Collecter(Collecte AQuoi, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecDuCours,
                 const TypeDomaine& ADomaine, TypeEnsembleCardinal& AValeurs);
  bool PrendPartSelonLiens(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                           bool AAvecComposants, bool AAvecContenants);

  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiRelationRessourceEleve* FRelationsRessourceEleve;
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiCours* FCours;
  TXiMatiere* FMatieres;
  TXiAlternance* FAlternances;
  TXiSalle* FSalles;
  TXiRelationSalles* FRelationsSalles;
  TXiPartieDeClasse* FPartiesDeClasse;
  TParametresAnnee* FParametresAnnee;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesRessource* FRequetesRessource;
  TRequetesCours* FRequetesCours;
  TRequetesAlternance* FRequetesAlternance;
  TRequetesDomaines* FRequetesDomaines;
};
