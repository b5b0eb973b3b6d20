#pragma once
// TRequetesServiceNotation: what marks, report cards and their inputs ask
// about grading services: which services a pupil is graded in, who the
// pupils of a service are, whether a service's marks or appreciations are
// closed for a period, the per-service settings of a period, the levels and
// meta-subjects of services, and whether an assessment may still change.
//
// Every answer is read from the tables at the time of the call; nothing is
// kept between calls. Missing rows answer 0, False, 1.00 or an empty result.
// Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/structure/Type_GenreNotation.h"
#include "tables/types/Type_Note.h"

class TXiClasse;
class TXiDevoir;
class TXiService;
class TXiPeriodeNotation;
class TXiRelationDevoirService;
class TXiMatiere;
class TXiRelationEleveService;
class TXiRelationPeriodeNotationService;
class TXiRelationPeriodeNotationClasse;
class TXiRelationProfMetaMatiere;
class TXiRelationNiveauMetaMatiere;
class TXiRelationNiveauPeriodeNotation;
class TXiMetaMatiere;
class TParametresAnnee;
class TParametresBrevet;
class TRequetesEleveVlm;
class TRequetesGroupeVlm;

// The period chosen by the domain layer for an average or a report.
struct TypeSelectionPeriodeNotation {
  // 1 the whole year, 2 a period, 4 a predefined period; 0 and 3 select
  // nothing in particular.
  uint8_t Genre = 0;
  uint32_t NumeroPeriode = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};

// The lock state of an assessment: a bit for the assessment's own lock, a
// bit for a closed period of one of its service links.
inline constexpr int32_t cDevoirVerrouille = 1;
inline constexpr int32_t cDevoirSurPeriodeCloturee = 2;

class TRequetesServiceNotation : public TRequetesXi {
  MK_CLASSE(TRequetesServiceNotation);

 public:
  // References only: the base object owns them and frees them after this
  // query.
  TRequetesServiceNotation(TXiClasse* AClasses, TXiDevoir* ADevoirs, TXiService* AServices,
                           TXiPeriodeNotation* APeriodesNotation, TXiRelationDevoirService* ARelationsDevoirService,
                           TXiMatiere* AMatieres, TXiRelationEleveService* ARelationsEleveService,
                           TXiRelationPeriodeNotationService* ARelationsPeriodeNotationService,
                           TXiRelationPeriodeNotationClasse* ARelationsPeriodeNotationClasse,
                           TXiRelationProfMetaMatiere* ARelationsProfMetaMatiere,
                           TXiRelationNiveauMetaMatiere* ARelationsNiveauMetaMatiere,
                           TXiRelationNiveauPeriodeNotation* ARelationsNiveauPeriodeNotation,
                           TXiMetaMatiere* AMetaMatieres, TParametresAnnee* AParametresAnnee,
                           TParametresBrevet* AParametresBrevet, TRequetesEleveVlm* ARequetesEleve,
                           TRequetesGroupeVlm* ARequetesGroupe);

  // ---- Services of a pupil
  // The services of the pupil's classes over the dates (those without group)
  // and those of his groups that carry the class while he is in it; with
  // AExclureHistoireDesArts and the brevet setting that hides it, the
  // history-of-arts services are left out.
  void ServicesDEleve(uint32_t ANumeroEleve, bool AExclureHistoireDesArts, TDateTime ADateDebut, TDateTime ADateFin,
                      TypeEnsembleCardinal& AServices);
  // The subject services (of an existing subject) of the pupil over the
  // year, each once.
  void ServicesMatiereDEleve(uint32_t ANumeroEleve, TypeListeCardinal& AServices);
  bool EstServiceMatiereDEleve(uint32_t ANumeroService, uint32_t ANumeroEleve);
  // The assessment's first link whose service belongs to the pupil's only
  // class at the assessment's date; False (and 0) when none.
  bool RelationDevoirServiceDEleve(uint32_t ANumeroEleve, uint32_t ANumeroDevoir, uint32_t& ANumeroRelation);
  uint32_t ServiceDeDevoirPourEleve(uint32_t ANumeroEleve, uint32_t ANumeroDevoir);
  void ElevesDuService(uint32_t ANumeroService, TypeEnsembleCardinal& AEleves, TDateTime ADateDebut,
                       TDateTime ADateFin);
  // AClasse 0: the service's own class.
  bool EstEleveDuService(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroClasse,
                         TDateTime ADateDebut, TDateTime ADateFin);
  bool EstEleveDuService(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroClasse, TDateTime ADate);

  // ---- Activity and closing of periods
  bool EstPeriodeActiveDuService(uint32_t ANumeroPeriode, uint32_t ANumeroService);
  int32_t NombrePeriodesPredefiniesActives(uint32_t ANumeroService);
  // Marks closed for the period (an active one).
  bool PeriodeDuService(uint32_t ANumeroPeriode, uint32_t ANumeroService);
  bool AppreciationsClotureesDuService(uint32_t ANumeroPeriode, uint32_t ANumeroService);
  bool EstServiceCloture(uint32_t ANumeroPeriode, uint32_t ANumeroService);
  // The marks or the appreciations of the period are closed for the
  // service's class (for a group service, for one of its classes), whether
  // the period is active for the service or not.
  bool EstPeriodeClotureePourService(uint32_t ANumeroPeriode, uint32_t ANumeroService);
  void RelationsPeriodesNonClotureesDuService(uint32_t ANumeroService, TypeListeCardinal& ARelations);
  bool PeriodeActivePourLesDeuxServices(uint32_t ANumeroPeriode, uint32_t ANumeroService1, uint32_t ANumeroService2,
                                        bool AMode, bool& ALesDeuxActifs);
  bool EstServiceSelectionne(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection);
  void SousServicesSelectionnes(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection,
                                TypeListeCardinal& ASousServices);
  int32_t NombreSousServicesSelectionnes(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection);

  // ---- Per-service settings of the selection's period
  Type_Arrondi::TypeArrondi ArrondiService(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection);
  Type_Arrondi::TypeArrondi ArrondiMoyClasseGroupeService(uint32_t ANumeroService,
                                                         const TypeSelectionPeriodeNotation& ASelection);
  // Mark-format coefficients: 256 is 1.00.
  TypeNote CoefficientService(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection);
  TypeNote CoefficientNoteHauteService(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection);
  TypeNote CoefficientNoteBasseService(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection);
  bool UniquementNotesSupA10Service(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection);
  // The rounding of the service's link without period.
  Type_Arrondi::TypeArrondi ArrondiDuService(uint32_t ANumeroService);
  // The pupil's bonus (a signed mark) in the service for the period; with
  // AIgnorerAvecBonus the link's AvecBonus is not required.
  TypeNote BonusDEleve(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroPeriode,
                       bool AIgnorerAvecBonus);

  // ---- Levels and meta-subjects
  uint32_t NiveauDuService(uint32_t ANumeroService);
  void NiveauxDuService(uint32_t ANumeroService, TypeListeCardinal& ANiveaux);
  void ServicesDeMetaMatiereEtNiveau(uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere,
                                     TypeListeCardinal& AServices);
  void ServicesDeProfesseurMetaMatiereEtNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere,
                                               uint32_t ANumeroNiveau, TypeListeCardinal& AServices);
  uint32_t RelationNiveauMetaMatiereDuService(uint32_t ANumeroService);
  uint32_t RelationProfMetaMatiereDuService(uint32_t ANumeroService);
  uint32_t RelationProfMetaMatiereDeDevoir(uint32_t ANumeroDevoir, uint32_t& ANumeroService);
  void NiveauxDeMatiere(uint32_t ANumeroMatiere, TypeEnsembleCardinal& ANiveaux);
  void NiveauxDeMetaMatiere(uint32_t ANumeroMetaMatiere, TypeEnsembleCardinal& ANiveaux);
  void NiveauxDeProfesseur(uint32_t ANumeroProfesseur, TypeEnsembleCardinal& ANiveaux);
  void MatieresDeProfesseurEtNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau,
                                    TypeEnsembleCardinal& AMatieres);
  bool EstPeriodeHorsNiveauDeClasse(uint32_t ANumeroPeriode, uint32_t ANumeroClasse);
  void InfosProfesseursSousServices(uint32_t ANumeroService, bool& AProfesseurDifferent, bool& APlusieursProfesseurs,
                                    TypeEnsembleCardinal& AProfesseurs);
  bool EstServiceHistoireDesArts(uint32_t ANumeroService);

  // ---- Assessments
  // 0 to 3: cDevoirVerrouille and cDevoirSurPeriodeCloturee; 0 for a
  // missing assessment.
  int32_t EtatVerrouillageDevoir(uint32_t ANumeroDevoir);
  bool EstDevoirModifiable(uint32_t ANumeroDevoir);
  // Converts a predefined period between the trimester and the semester
  // systems; False when nothing applies.
  bool PeriodeCorrespondante(uint32_t& ANumeroPeriode, TypeGenreNotation AGenre, TDateTime ADate);

 private:
  uint32_t RelationEffectiveDeSelection(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection);
  bool EstServiceSelectionneSansRemplacement(uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection);
  bool NotesClotureesDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  bool AppreciationsClotureesDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  bool EstServiceMatiereValide(uint32_t ANumeroService);

  TParametresAnnee* FParametresAnnee;
  TXiClasse* FClasses;
  TXiDevoir* FDevoirs;
  TXiService* FServices;
  TXiPeriodeNotation* FPeriodesNotation;
  TXiRelationDevoirService* FRelationsDevoirService;
  TRequetesEleveVlm* FRequetesEleve;
  TRequetesGroupeVlm* FRequetesGroupe;
  TXiMatiere* FMatieres;
  TXiRelationEleveService* FRelationsEleveService;
  TXiRelationPeriodeNotationService* FRelationsPeriodeNotationService;
  TXiRelationPeriodeNotationClasse* FRelationsPeriodeNotationClasse;
  TXiRelationProfMetaMatiere* FRelationsProfMetaMatiere;
  TXiRelationNiveauMetaMatiere* FRelationsNiveauMetaMatiere;
  TXiRelationNiveauPeriodeNotation* FRelationsNiveauPeriodeNotation;
  TXiMetaMatiere* FMetaMatieres;
  TParametresBrevet* FParametresBrevet;
};
