#pragma once
// The settings of a teaching service for a marking period (rounding,
// coefficients of the service and of its highest and lowest marks, averaging
// by sub-subject, bonus), as the selection in force reads them, the call
// wrappers of their service interface on the current base, the completion of
// a service's relations, and the averages computed from them: a pupil's
// averages in a service and over the year, his general averages, the class
// and group averages with ranks, the extremes and the evolution.
//
// Every routine reads the current base and the program-wide selection
// (VlmPeriodeNotation.h); the averages read rows by number and move no
// cursor, so the caller's current articles stay as they were. Averages are
// marks: -1 (cNoteNonNotee) for a pupil who is not concerned, -2
// (cNoteIndefinie) for no average; both enter tables as special codes and
// never count in an average or a rank. The hyper average that the report
// cards of another product fill is left out: nothing here ever computed it.
// Main thread only, but for the memo of averages (TMemoMoyennes).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "foundation/TypeEnsemble.h"
#include "platform/Texte.h"
#include "tables/types/Type_Note.h"

class IServiceRelationPeriodeNotationService;
class TBaseXiTrv;
struct TypeEvolutionEleve;
class TListeProxiesServicesInvocables;
struct TypePeriodeNotationCalcul;

namespace ServiceTrv_RelationPeriodeNotationService {

// Defined with the interface's declaration.
void ServiceRelationPeriodeNotationService(TListeProxiesServicesInvocables* AListe,
                                           IPtr<IServiceRelationPeriodeNotationService>& AService);

// ---- Call wrappers (True, or False when the call raised; the current forms
// use the relations' cursor; the creation makes the new relation current)
bool CreerRelation(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService);
bool ModifierPeriodeActive(uint32_t ANumeroRelation, bool APeriodeActive);
bool ModifierPeriodeActiveCourante(bool APeriodeActive);
bool ModifierUniquementNotesSupA10(uint32_t ANumeroRelation, bool AValeur);
bool ModifierUniquementNotesSupA10Courante(bool AValeur);
bool ModifierCoefficientNoteHaute(uint32_t ANumeroRelation, TypeNote ACoefficient);
bool ModifierCoefficientNoteHauteCourante(TypeNote ACoefficient);
bool ModifierCoefficientNoteBasse(uint32_t ANumeroRelation, TypeNote ACoefficient);
bool ModifierCoefficientNoteBasseCourante(TypeNote ACoefficient);

// ---- Relations of the selection
// Makes current the relation of (record's period, service); False for the
// all-assignments choice, period 0, or no relation.
bool AccederRelationSelection(const TypePeriodeNotationCalcul& ARecord, uint32_t ANumeroService);
// The CoefficientService common to the selected periods for the current
// service; -1 when they differ, -2 when there is none.
int32_t CoefficientServiceDeLaSelection();
int32_t CoefficientServiceDeLaSelectionDuService(uint32_t ANumeroService);
void MoyenneParSousMatiereSurSelection(bool& AAvec, bool& ASans);
// The averaging by sub-subject that the averages use for the current service
// (ForService: for a given one).
bool MoyenneParSousMatiereDuServiceCourant();
bool MoyenneParSousMatiereDuService(uint32_t ANumeroService);
// Completes the relations of the service: its yearly row, one per period;
// a new relation of a closed period is inactive. True.
bool MettreAJourRelationsDuService(uint32_t ANumeroService);
// After a load of older data: undefined high and low coefficients become 1.00.
void CorrigerCoefficientsNotesHautesBasses();
// A period of the service's class kind (or a user period) where the
// relations of the service and of the current service are both active.
bool ServiceDeLaSelectionDansLaClasse(uint32_t ANumeroService);
// Makes current the service whose averages a report card shows for S.
bool AccederServiceDeReferenceBulletin(uint32_t ANumeroService);

// ---- Cursors of the whole base
// Pushes (pops back) the current article of every table of the current
// base, in the base's table order.
void SauverTousLesCurseurs();
void RestaurerTousLesCurseurs();

// ---- Sub-subject repair of the services' conversion after a load
// Moves the sub-subject service onto the sub-subject of the same label under
// its parent service's subject, created when missing, through ABase's
// services. True, also when the service or its sub-subject is absent; False
// when a call was refused.
bool ReaffecterSousMatiereDuService(TBaseXiTrv* ABase, uint32_t ANumeroService);

// ---- The averages of the reading requests
// While a TMemoMoyennes lives (a page that reads many averages opens one for
// its request), each pupil's averages in a service and in general, the
// figures of a class or group in a service or in general, the assignments of
// a service that the selection retains and the marks of an assignment are
// computed once per selection (the selection, its period choices and the
// current base are part of every key) and then read back. They are kept for
// the next requests as long as no base changes: any change of any base's
// rows or settings (CompteurModificationsBases.h) forgets them all before the
// next scope reads anything. Nothing may change the base while a scope
// lives. A scope opened inside another on the same thread shares the outer
// one's memo. Scopes may be open on several threads at once (pages built
// under the shared side of the bases' lock): they share the one memo kept,
// each lookup and fill under a lock of its own, and its bound holds for
// all of them.
class TMemoMoyennes {
 public:
  TMemoMoyennes();
  ~TMemoMoyennes();
  TMemoMoyennes(const TMemoMoyennes&) = delete;
  TMemoMoyennes& operator=(const TMemoMoyennes&) = delete;

  // Whether a memo is open on this thread; the pupils' service averages it
  // holds (0 when none is open).
  static bool Ouvert();
  static size_t NombreMoyennes();
  // The entries an open memo holds, the lookups behind its averages
  // included (0 when none is open); the count past which a closing scope
  // sheds those lookups, then the whole memo if still past it (tests lower
  // it).
  static size_t Taille();
  static size_t& TailleMax();

  // The kinds of figures kept (AGenre below): a pupil's general averages, a
  // class's or group's pupils in a service, a class's pupils in general, a
  // service's extremes, the assessments of a service that the selection
  // retains for a class.
  enum : uint32_t {
    cFiguresMoyennesGeneralesEleve = 1,
    cFiguresElevesDansService = 2,
    cFiguresMoyennesGeneralesClasse = 3,
    cFiguresExtremesService = 4,
    cFiguresDevoirsRetenusDeClasse = 5,
  };
  // The figures kept under (the selection, AGenre, ACle) while a memo is
  // open: False when there are none, or no memo is open. Each kind of figure
  // has its AGenre and the meaning of its values.
  static bool Lire(uint32_t AGenre, const std::array<uint32_t, 5>& ACle, std::vector<uint32_t>& AValeurs);
  // Keeps them (nothing when no memo is open).
  static void Garder(uint32_t AGenre, const std::array<uint32_t, 5>& ACle, std::vector<uint32_t> AValeurs);

 private:
  bool FProprietaire;
  // The memo this scope reads, held while it lives (its owner only).
  std::shared_ptr<void> FMemo;
};

// ---- Averages of a pupil in a service (the current pupil, or the given one)
// AProfesseur 0: every teacher; AClasse 0: the pupil's class at each
// assignment's date.
void CalculerMoyennesService(uint32_t ANumeroService, uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                             bool AAvecSousServices, bool AAvecServicesRattaches, TypeNote& AMoyenneBrute,
                             TypeNote& AMoyenneNette);
void CalculerMoyennesServiceDEleve(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                   uint32_t ANumeroClasse, bool AAvecSousServices, bool AAvecServicesRattaches,
                                   TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette);
// Appends the pupil's marks of the service (its sub-services for a service
// without class); AServicesVus: the assignments already taken.
void AjouterNotesDuService(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroClasse,
                           bool AUniquementNotesSupA10, TypeTableauDeNotes& ALigne, TypeEnsembleCardinal& AServicesVus);
// Appends the pupil's mark of the assignment when it counts.
void AjouterNoteDuDevoir(uint32_t ANumeroEleve, uint32_t ANumeroDevoir, uint32_t ANumeroClasse,
                         bool AUniquementNotesSupA10, TypeTableauDeNotes& ALigne);
// The yearly averages: the per-period averages of the class's marking kind,
// weighted by the class-period coefficients. ATableauMoyennes (nil: not
// wanted) receives the per-period net averages. The selection is left as it
// was found, also when the computation raises.
void CalculerMoyennesAnnuelles(uint32_t ANumeroService, uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                               TypeTableauDeNotes* ATableauMoyennes, TypeNote& AMoyenneNette,
                               TypeNote& AMoyenneBrute);
void CalculerMoyennesAnnuellesDEleve(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                     uint32_t ANumeroClasse, TypeTableauDeNotes* ATableauMoyennes,
                                     TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
void CalculerMoyennesGeneralesAnnuelles(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                        TypeTableauDeNotes* ATableauMoyennes, TypeNote& AMoyenneDesBrutes,
                                        TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
void CalculerMoyennesGeneralesAnnuellesDEleve(uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
                                              uint32_t ANumeroClasse, TypeTableauDeNotes* ATableauMoyennes,
                                              TypeNote& AMoyenneDesBrutes, TypeNote& AMoyenneNette,
                                              TypeNote& AMoyenneBrute);

// ---- General averages of the current pupil
void CalculerMoyennesGeneralesSurServices(const TypeEnsembleCardinal& AServices, uint32_t ANumeroProfesseur,
                                          uint32_t ANumeroClasse, TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette);
void CalculerMoyennesGenerales(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                               TypeNote& AMoyenneNette);
void CalculerMoyennesGeneralesDEleve(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroProfesseur,
                                     TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette);
// The same over the autonomous subject services of a meta-subject (of a set
// of meta-subjects) that the teacher teaches (0: any), unrounded. The
// pupil's form takes the meta-subject of each subject from the pupil's own
// meta-subject relations when he sits a school exam.
void CalculerMoyennesGeneralesDeMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                            uint32_t ANumeroClasse, TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette);
void CalculerMoyennesGeneralesDeMetaMatiereDeLEleve(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                    uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                                                    TypeNote& AMoyenneNette);
void CalculerMoyennesGeneralesDeMetaMatieres(const TypeEnsembleCardinal& AMetaMatieres, uint32_t ANumeroProfesseur,
                                             uint32_t ANumeroClasse, TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette);

// ---- Class and group averages in a service (over the current class or
// group); ATableau (nil: not wanted) receives every pupil's net average;
// ARang 0 without the pupil or when his average is a special code.
void CalculerMoyennesClasseService(uint32_t ANumeroService, uint32_t ANumeroEleve, bool AAvecServicesRattaches,
                                   TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                   TypeNote& AMoyenneBrute, bool AAvecSousServices);
void CalculerMoyennesGroupeService(uint32_t ANumeroService, uint32_t ANumeroEleve, bool AAvecServicesRattaches,
                                   TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                   TypeNote& AMoyenneBrute, bool AAvecSousServices);
// The class average of the pupils' general averages (plain, unrounded).
void CalculerMoyennesGeneralesClasse(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve,
                                     TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                     TypeNote& AMoyenneBrute, bool AAnnuelle);
// The short form, without table.
void CalculerMoyennesGeneralesClasse(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve,
                                     uint32_t& ARang, TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute, bool AAnnuelle);
// The plain averages of the current class's pupils' general averages by
// meta-subject (-1 when the class has no service of the meta-subject or no
// pupil); the level's form averages those of the current level's classes.
void CalculerMoyennesClasseDeMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                         TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
void CalculerMoyennesClasseDeMetaMatieres(const TypeEnsembleCardinal& AMetaMatieres, uint32_t ANumeroProfesseur,
                                          TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
void CalculerMoyennesNiveauDeMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                         TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
// Lowest and highest pupil averages of the current service; a highest of 0
// is reported as -1.
void CalculerExtremesService(uint32_t ANumeroProfesseur, bool AAvecServicesRattaches, bool AAvecSousServices,
                             TypeNote& AMinBrute, TypeNote& AMaxBrute, TypeNote& AMinNette, TypeNote& AMaxNette);

// ---- Wrappers that set the selection for one computation and restore it
void CalculerMoyennesClasseServicePeriode(uint32_t ANumeroService, uint32_t ANumeroPeriode,
                                          uint8_t AChoixNotation, uint32_t ANumeroEleve, TypeTableauDeNotes* ATableau,
                                          uint32_t& ARang, TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
void CalculerMoyennesClasseDeClasseService(uint32_t ANumeroClasse, uint32_t ANumeroService, uint32_t ANumeroPeriode,
                                           uint8_t AChoixNotation, uint32_t ANumeroEleve, bool AAvecServicesRattaches,
                                           bool AAvecSousServices, TypeTableauDeNotes* ATableau, uint32_t& ARang,
                                           TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
void CalculerMoyennesClasseDeClasseServiceAnnee(uint32_t ANumeroClasse, uint32_t ANumeroService,
                                                uint32_t ANumeroEleve, bool AAvecServicesRattaches,
                                                bool AAvecSousServices, TypeTableauDeNotes* ATableau,
                                                uint32_t& ARang, TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
void CalculerMoyennesGroupeServiceAnnee(uint32_t ANumeroGroupe, uint32_t ANumeroService, uint32_t ANumeroEleve,
                                        bool AAvecServicesRattaches, bool AAvecSousServices,
                                        TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                        TypeNote& AMoyenneBrute);
void CalculerMoyennesGroupeServicePeriode(uint32_t ANumeroGroupe, uint32_t ANumeroService, uint32_t ANumeroPeriode,
                                          uint32_t ANumeroEleve, bool AAvecServicesRattaches, bool AAvecSousServices,
                                          TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                          TypeNote& AMoyenneBrute);
void CalculerMoyennesGeneralesClassePeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode,
                                            uint32_t ANumeroProfesseur, uint32_t ANumeroEleve,
                                            TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                            TypeNote& AMoyenneBrute);
void CalculerMoyennesGeneralesClasseAnnee(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve,
                                          TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                          TypeNote& AMoyenneBrute);
// The period set, the kind of choice kept.
void CalculerMoyennesGeneralesClassePeriodeCourte(uint32_t ANumeroClasse, uint32_t ANumeroPeriode,
                                                  uint32_t ANumeroProfesseur, uint32_t ANumeroEleve, uint32_t& ARang,
                                                  TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
// Under the whole-year choice.
void CalculerMoyennesGeneralesDeMetaMatiereAnnee(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                 uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                                                 TypeNote& AMoyenneNette);
void CalculerMoyennesGeneralesDeMetaMatiereDeLEleveAnnee(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                         uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                                                         TypeNote& AMoyenneNette);
void CalculerMoyennesClasseDeMetaMatiereAnnee(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                              TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute);
void CalculerMoyennesGeneralesDEleveParPeriode(uint32_t ANumeroEleve, uint32_t ANumeroPeriode, uint32_t ANumeroClasse,
                                               uint32_t ANumeroProfesseur, TypeNote& AMoyenneBrute,
                                               TypeNote& AMoyenneNette);
void CalculerMoyennesServiceDEleveParPeriode(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroPeriode,
                                             uint8_t AChoixNotation, uint32_t ANumeroProfesseur,
                                             uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                                             TypeNote& AMoyenneNette);

// ---- Evolution: 1 rise, 2 stable, 3 fall, 0 not computed (outside trimesters
// 2 and 3 and semester 2, or a special code among the values). Mode 1 sets
// the pupil against himself, mode 2 against his class; any other mode of the
// general form reads the pupil's general appreciation of rank 8.
uint8_t EvolutionMoyenneGenerale(uint32_t ANumeroClasse, TypeNote AMoyenne, TypeNote AMoyennePrecedente,
                                 TypeNote AMoyenneClasse, uint8_t AGenre);
// For the current pupil.
uint8_t EvolutionMoyenneService(uint32_t ANumeroService, uint32_t ANumeroClasse, uint8_t AGenre,
                                TypeNote AMoyenneClasse, TypeNote AMoyenne);
// The evolution a report card shows: 0 when its evolution is not shown;
// entered by the teacher (mode 0): the Evolution of the pupil's service
// appreciation of rank 8; modes 1 and 2: EvolutionMoyenneService.
uint8_t EvolutionAffichee(uint32_t ANumeroService, uint32_t ANumeroClasse, TypeNote AMoyenneClasse,
                          const TypeEvolutionEleve& AParametre, TypeNote AMoyenne);

// ---- Appreciations: the row of that key made current; True when found
// (the current service; a given one; the general appreciation, service 0)
bool AccederAppreciation(uint32_t ARang, uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
bool AccederAppreciationDeService(uint32_t ANumeroService, uint32_t ANumeroEleve, uint32_t ARang,
                                  uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
bool AccederAppreciationGenerale(uint32_t ANumeroEleve, uint32_t ARang, uint32_t ANumeroClasse,
                                 uint32_t ANumeroPeriode);
// The current appreciation's text, followed by "*" with AAvecMarque.
Chaine StrIntituleAppreciation(bool AAvecMarque);

// The teacher teaches the service (its own teacher, its parent's for a
// sub-subject service, a co-teacher); for service 0, the flag the
// grade-book import sets while it works for the current teacher.
bool EstProfesseurDuServiceOuCourant(uint32_t ANumeroService, uint32_t ANumeroProfesseur);
// The calling thread's own flag, as its current teacher is (false on a
// thread that never set it).
bool& ProfesseurCourantSansService();

}  // namespace ServiceTrv_RelationPeriodeNotationService
