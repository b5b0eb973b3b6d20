#pragma once
// Class-level operations over the teaching services of the current base:
// navigation in the tree of a service (its sub-subject services, its class
// parts, the service it is attached to), its teachers, walks, display strings
// and the conversion run after an older base is read. The routines without a
// service number work on the service under the services' cursor; every
// routine that moves a cursor puts it back before returning, except those
// whose name begins with "Acceder", whose purpose is to move it. A service
// number 0, or one that designates no service, gives False, 0, an empty list
// or the empty text. Never instantiated; main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Individu.h"

class TNetBase;
struct TypeVersion;
struct TypeService;
struct TypeRelationDevoirService;
struct TypeSelectionPeriodeNotation;

class TService {
 public:
  TService() = delete;

  // ---- Lists
  // The services of the teacher (ParcourirServicesDuProfesseur), ascending.
  static TypeListeCardinal GetListeDesServicesDuProfesseur(uint32_t ANumeroProfesseur);
  // The services of the pupil over the school year, in visit order.
  static TypeListeCardinal GetListeDesServicesDeLEleve(uint32_t ANumeroEleve);
  // The sub-subject services of the service, ascending.
  static TDynArray<uint32_t> GetTableauSousServices(uint32_t ANumeroService);

  // Weekly volume from the timetable: a sub-subject service's own volume; for
  // a subject service, its normal courses of its class (else its group),
  // courses identical but for the room counted once, each its duration,
  // halved (rounded down) unless it is held every week. 0 when absent.
  static uint32_t CalculVolumeHoraire(uint32_t ANumeroService);

  // ---- Display strings
  // The subject's label for a subject service, the sub-subject's for a
  // sub-subject service; empty for 0; an absent service raises the table's
  // missing-article exception.
  static Chaine StrLibelleMatiere(uint32_t ANumero);
  // The subject of the service (of its parent for a sub-subject service).
  static Chaine StrMatiere(uint32_t ANumero);
  static Chaine StrSousMatiere(uint32_t ANumero);
  // The weekly volume entered for the service (a class part's is its
  // parent's) as a duration of grid places; empty when it is 0 or the parent
  // is missing. An absent service raises the table's missing-article error.
  static Chaine StrVolumeHoraire(uint32_t ANumero);
  // StrLibelleMatiere, then, unless the current teacher is the grade books'
  // placeholder teacher, ASeparateur and the service's teachers.
  static Chaine StrInfosProfesseurEtMatiere(uint32_t ANumero, const Chaine& ASeparateur,
                                            TypeModeNomEtPrenom ATypeNomPrenom);
  static Chaine StrLibelleMatiereCourant();
  // The teachers of AjouterProfesseursDuService in ascending number, joined.
  static Chaine StrProfesseursDuServiceCourant(bool AAvecProfesseurDuService, TypeModeNomEtPrenom ATypeNomPrenom,
                                               const Chaine& ASeparateur);
  static Chaine StrProfesseursDuService(uint32_t ANumeroService, bool AAvecProfesseurDuService,
                                        TypeModeNomEtPrenom ATypeNomPrenom, const Chaine& ASeparateur);

  // ---- Navigation
  // For a sub-subject service that is the class part of a group's
  // sub-subject service: makes current the class part, for the same class,
  // of the group subject service (the parent's parent). When that service has
  // no class part for the class, the group subject service stays current and
  // the answer is False; when a parent is missing on the way, the service
  // stays current and the answer is False. Any other current service:
  // nothing moves, True.
  static bool AccederServiceMatiereDePartie();
  // Makes current the service the current one is attached to. Not attached:
  // nothing moves, True; an attachment ident that designates no service: the
  // current service stays, False.
  static bool AccederServiceRattachement();
  // NumeroServiceDeRattachement made current; False when there is none.
  static bool AccederServiceDeRattachement();

  // ---- Attachment (current service)
  // Whether the subject service of the current one (itself, or the subject
  // service of a sub-subject service) or one of its class parts is attached;
  // AIdent: that subject service's own attachment ident (0 for a group
  // service).
  static bool EstRattache(uint32_t& AIdent);
  static uint32_t IdentServiceRattachement();
  // The service its IdentServiceRattachement designates, 0 when none.
  static uint32_t NumeroServiceDeRattachement();
  static int32_t NbServicesRattaches();
  // A subject service of a group without class: its attached class parts.
  static int32_t NbPartiesRattachees();

  // ---- Tests (current service)
  static bool EstServiceMatiereAutonome();
  static bool EstServiceFacultatif();
  // The same for a service's record: the Facultatif flag of a subject
  // service not attached to another; False for any other service.
  static bool EstServiceFacultatif(const TypeService& AService);
  static bool EstEnCoEnseignementCourant();
  // Whether the current service fits the marking-period selection: always
  // unless the selection takes the default periods; then the marking kind
  // of its class (or, failing that, of a service attached to a whole-class
  // subject service), of one of its class parts for a service without class.
  static bool EstDeGenreNotationCourant();
  // 0 for a sub-subject service; all of its sub-subject services otherwise.
  static int32_t NbSousServices();

  // ---- Teachers
  // The teachers of the current service into ASet: a sub-subject service's
  // teacher; a subject service's own when AAvecProfesseurDuService and, when
  // co-taught, its sub-subject services' (its own left out without
  // AAvecProfesseurDuService; a 0 is added like any number).
  static void AjouterProfesseursDuService(TypeEnsembleCardinal& ASet, bool AAvecProfesseurDuService, bool AVider);
  static TDynArray<uint32_t> GetTableauProfesseursDuService(uint32_t ANumeroService, bool AAvecProfesseurDuService);
  // Co-taught: the smallest teacher of its sub-subject services other than
  // its own (0, no teacher, is no co-teacher); 0 otherwise.
  static uint32_t NumeroCoEnseignant();
  static int32_t NbProfesseursDesSousServices();
  // The current service's teacher is the teacher; or, for a subject service,
  // one of its sub-subject services is taught by him (recursively), then, for
  // a subject service without group, one of the services attached to it.
  static bool EstEnseignePar(uint32_t ANumeroProfesseur);
  static bool EstEnseigneParDansSousService(uint32_t ANumeroProfesseur);
  // The teacher is one of the current service's teachers: its own, its
  // parent's for a sub-subject service, and the co-teachers.
  static bool EstProfesseurDuServiceCourant(uint32_t ANumeroProfesseur);
  static bool EstProfesseurDuService(uint32_t ANumeroProfesseur, uint32_t ANumeroService);
  static bool EstProfesseurDuServiceNumero(uint32_t ANumeroService, uint32_t ANumeroProfesseur);
  // The same tests on another open base: its number is made the current one
  // for the call; the current base and the services' cursor are put back
  // whatever the way out.
  static bool EstProfesseurDuServiceDansBase(TNetBase* ANetBase, uint32_t ANumeroProfesseur, uint32_t ANumeroService);
  static bool EstEnseigneParDansSousServiceDansBase(TNetBase* ANetBase, uint32_t ANumeroProfesseur,
                                                    uint32_t ANumeroService);

  // ---- Walks (each service made current; True stops)
  // Every service in creation order.
  static bool ParcourirServices(const TypeFonctionParcours& AVisiteur);
  // The services of the teacher under the teachers' cursor, with, for every
  // co-taught subject service reached, its class parts and its sub-subject
  // services; ascending. The teachers' cursor is put back after each visit.
  static bool ParcourirServicesDuProfesseurCourant(const TypeFonctionParcours& AVisiteur);
  // The same for a teacher by number; 0 or an absent teacher: nothing.
  static bool ParcourirServicesDuProfesseur(uint32_t ANumeroProfesseur, const TypeFonctionParcours& AVisiteur);

  // The marking kinds of the current service's class, then of the services
  // attached to a whole-class subject service; of its class parts for a
  // service without class. Each class is made current for the collector.
  static void ParcourirClassesDuService(uint32_t& AGenresNotation);
  // For a subject service with a class: the whole-class subject services of
  // that class that the marking-period selection keeps, ascending; their
  // count. Nothing for any other service.
  static bool ParcourirServicesMatiereDeLaClasse(const TypeFonctionParcours& AVisiteur);
  static int32_t NbServicesMatiereDeLaClasse();
  // The service of the test whose class is the pupil's class on the test's
  // date: True and both records filled. False when the pupil has no class
  // then (records untouched) or no service of the test matches (records
  // hold the last read). An absent test raises the table's missing-article
  // error.
  static bool GetServiceDeLElevePourLeDevoir(uint32_t ANumeroEleve, uint32_t ANumeroDevoir, TypeService& AArticle,
                                             TypeRelationDevoirService& ARelationDevoirService);

  // With the teacher/meta-subject/level relation under its cursor: the
  // services of its teacher (ParcourirServicesDuProfesseurCourant) of its
  // level whose subject belongs to its meta-subject.
  static bool ParcourirServicesDeRelationProfMetaMatiere(const TypeFonctionParcours& AVisiteur);

  // A subject service of class C (class parts of group services included)
  // taught by the teacher, whose subject belongs to the meta-subject.
  static bool ClasseAServiceDeProfesseurEtMetaMatiere(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere,
                                                      uint32_t ANumeroClasse);

  // ---- Conversion after a load
  // Repairs the parents of the services, deletes the class parts whose class
  // has no pupil of the group any more and creates those missing, shows the
  // teacher of the school-life subject services of bases stored before
  // 8.0.0.12. Every change goes through the services' interface; each
  // deletion and creation is written to the event journal with its reason.
  static void ConvertirServicesApresChargement(const TypeVersion& AVersion);
  // Below 8.0.0.12: "VIE SCOLAIRE" subject services with at most one
  // teacher in their sub-subject services show their teacher.
  static void ConvertirAffichageProfVieScolaire(const TypeVersion& AVersion);
  // The sub-subject services (not class parts) whose sub-subject belongs to
  // another subject than their parent's are moved, with their class parts,
  // onto the sub-subject of the same label under the parent's subject
  // (created when missing); the number of services changed.
  static uint32_t ReaffecterSousMatieresDesSousServices();

  // ---- Sub-subject services counted by period (current service)
  // 0 for a sub-subject service; with AParPeriode, those of its sub-subject
  // services the marking queries keep for the selection, else all of them.
  static int32_t NbSousServices(bool AParPeriode, const TypeSelectionPeriodeNotation& ASelection);

  // For a subject service: the number of its sub-subject services that hold
  // at least one assessment dated within the two dates (both included); 0
  // for any other service.
  static int32_t NombreSousServicesNotes(uint32_t ANumeroService, TDateTime ADateDebut, TDateTime ADateFin);

  // ---- Meta-subjects
  // The subject of service N (its sub-subject's parent subject for a
  // sub-subject service) is the one the pupil's relation to the
  // meta-subject names.
  static bool EstLieeAMetaMatiereParEleve(uint32_t ANumeroMetaMatiere, uint32_t ANumeroService, uint32_t ANumeroEleve);
  // Over the pupil's latest membership of the class in the year: one of
  // his subject services is taught by the teacher and its subject stands,
  // for him, for the meta-subject.
  static bool ServiceEnseigneParDansMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                uint32_t ANumeroEleve, uint32_t ANumeroClasse);
  // The same for any pupil of the class over the school year.
  static bool ClasseAServiceEnseigneParDansMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                       uint32_t ANumeroClasse);
  // With the current pupil's membership under its cursor: the subject
  // services of its class among the pupil's services over its dates that
  // belong to the meta-subject (through the pupil's own meta-subject
  // relations when he sits a school exam, through the subject otherwise).
  static void AjouterServicesDeMetaMatiereDeLEleve(TypeEnsembleCardinal& ASet, uint32_t ANumeroMetaMatiere);
  // The smallest of them, 0 when none.
  static uint32_t PremierServiceDeMetaMatiereDeLEleve(uint32_t ANumeroMetaMatiere);
  // With a pupil and a class current: the first subject service of the
  // class that belongs to the exam discipline for that pupil (through his
  // own meta-subject relations when he sits an exam), over his membership
  // of the class that ends last in the year; 0 when none or when he is not
  // in the class. The memberships' cursor is put back.
  static uint32_t PremierServiceDeDisciplineDEleve(uint32_t ANumeroMetaMatiere);
  // The colour of the meta-subject of the current service's subject; 0
  // without one.
  static int32_t CouleurMetaMatiereDuService();

  // ---- Selection of the services an average is computed over
  // Each adds the current service to ASet when it is an autonomous subject
  // service that fits; the teacher 0 stands for any teacher. Each answers
  // False, so that it can serve as a walk's visitor.
  // Its class is 0 or the class given.
  static bool SelectionnerServiceDeClasse(TypeEnsembleCardinal& ASet, uint32_t ANumeroClasse);
  // Its subject belongs to the meta-subject and the teacher teaches it.
  static bool SelectionnerServiceDeMetaMatiere(TypeEnsembleCardinal& ASet, uint32_t ANumeroMetaMatiere,
                                               uint32_t ANumeroProfesseur);
  // The same, the meta-subject taken through the current pupil's relations
  // when he sits a school exam.
  static bool SelectionnerServiceDeMetaMatiereDeLEleve(TypeEnsembleCardinal& ASet, uint32_t ANumeroMetaMatiere,
                                                       uint32_t ANumeroProfesseur);
  // Its subject's meta-subject is one of the set and the teacher teaches it.
  static bool SelectionnerServiceDeMetaMatieres(TypeEnsembleCardinal& ASet, const TypeEnsembleCardinal& AMetaMatieres,
                                                uint32_t ANumeroProfesseur);

  // ---- After a teacher's grade book is imported
  // With ANombre > 0: every subject service without sub-subject service and
  // without subject average gets one, through the services' interface; the
  // number of services changed.
  static uint32_t ActiverMoyenneMatiereSansSousService(uint32_t ANombre);
};
