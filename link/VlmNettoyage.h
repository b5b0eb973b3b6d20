#pragma once
// The cleaning of a school base for a new school year: last year's events
// are deleted, the structure is kept, the periods are unlocked and the
// calendar moves to a new first day. Every change goes through the services
// of the cleaned base, by the domain layer's client operations (the link
// cannot reach that layer: the domain registers them under
// IOperationsNettoyage when the program starts); a few resets are made
// directly in the tables.
//
// A step that fails does not stop the run: its failure is gathered in the
// run's result, which is journalled once at the end ("GestionFichier").
// Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class IIHMGestionFichier;
class TNetBase;

// The options of the cleaning, set by the cleaning dialog before the run and
// read program-wide; all False when the program starts.
struct TypeOptionsNettoyage {
  // Every pupil is deleted instead of only ending his memberships; forces
  // SupprimerOptionsEleves.
  bool SupprimerTousLesEleves = false;
  bool SupprimerOptionsEleves = false;
  // Every service is deleted; forces SupprimerTousLesSousServices.
  bool SupprimerTousLesServices = false;
  bool SupprimerTousLesSousServices = false;
  // The year's averages are archived for the multi-year follow-up first.
  bool ArchiverMoyennes = false;
  // The first day of the new year.
  TDateTime PremiereDate = 0;
};

// The tables the cleaning empties through their services.
enum class TypeTableNettoyee : uint8_t {
  Devoir,
  AbsenceEleve,
  Retard,
  Dispense,
  PassageInfirmerie,
  Dossier,
  CahierDeTexte,
  AbsenceRessource,
  MotifAbsenceRessource,
  Stage,
  OffreDeStage,
  SessionDeStage,
  RelationElevePilierDeCompetence,
  Evaluation,
  OrientationEleve,
  Appreciation,
  RelationPeriodeNotationEleve,
  AppreciationAnnuelle,
  BasesProfesseurs,
  Cours,
  JourFerie,
  RelationEleveService,
  Correspondance,
  InformationBase,
  AbsenceInternat,
  AbsenceRepas,
  Service,
  InternetInfosDiverses,
  InternetReponseQuest,
  InternetRelationActualitePublic,
  StatsUtilisateurInternet,
  StatsPageInternet,
  InternetRepas,
  InternetRelationRepasAliment,
  InternetEvenement,
  InternetRelationEvenementPublic
};

// The services emptied by one call each.
enum class TypeServiceVide : uint8_t { Punition, Sanction, Communication, LettreEnvoyee, SMSEnvoye };

// The client operations the cleaning calls, on the services of the current
// base: each answers True, or False when the call raised or answered an
// error result (never raises). An array deletion given no number calls
// nothing.
class IOperationsNettoyage : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3B8E61D4-95A2-4C7F-B0E3-6D21F48A9C57}"_guid;
  // OOT_ContinuerSiErreur; the lesson book's external files are kept.
  virtual bool SupprimerTableau(TypeTableNettoyee ATable, TOpenArray<uint32_t> ANumeros) = 0;
  virtual bool Supprimer(TypeTableNettoyee ATable, uint32_t ANumero) = 0;
  virtual bool Vider(TypeServiceVide AService) = 0;
  // The class-period relation's closures and dates.
  virtual bool ModifierNoteCloture(uint32_t ANumeroRelation, bool ACloturer) = 0;
  virtual bool ModifierApprCloture(uint32_t ANumeroRelation, bool ACloturer) = 0;
  virtual bool ModifierDateClotureVS(uint32_t ANumeroRelation, TDateTime ADate) = 0;
  virtual bool ModifierDateReleve(uint32_t ANumeroRelation, TDateTime ADate) = 0;
  virtual bool ModifierDateBulletin(uint32_t ANumeroRelation, TDateTime ADate) = 0;
  virtual bool ModifierVolumeHoraire(uint32_t ANumeroService, uint32_t AVolumeHoraire) = 0;
  // The class's first principal teacher (0: the second one, if any, takes
  // his place).
  virtual bool ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur) = 0;
  // The pupils' move to the new year (OOT_ContinuerSiErreur, transfer of
  // the schooling, pupils who left and lone guardians not treated apart).
  virtual bool ChangerAnneeScolaireEleves(TOpenArray<uint32_t> AEleves, bool AConserverLesEleves,
                                          bool AReinitialiserOptionsEleves, TDateTime AAnciennePremiereDate,
                                          TDateTime AAncienneDerniereDate) = 0;
  // The new first date (and the last one) of the base ANumeroBase, the
  // school year not forced, not for an example base.
  virtual bool AffecterPremiereDate(int32_t ANumeroBase, TDateTime APremiereDate) = 0;
  // The program-wide extraction period.
  virtual void AffecterPeriodeExtraction(TDateTime ADebut, TDateTime AFin) = 0;
  // The year's school-life closing date of the grading period of that
  // label; 0 for a label of no period kind.
  virtual TDateTime DateClotureVSDeLibelle(const Chaine& ALibelle) = 0;

 protected:
  ~IOperationsNettoyage() = default;
};

// The construction of the history of the year's averages on the current
// base, registered by whoever builds it; the step "Archivage des moyennes"
// fails (gathered) when none is, and gathers the failures the construction
// answers (nil when it went well).
class IConstructionHistorique : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A47C0E2B-6D13-4F85-9E2A-1C8B5D3F7E60}"_guid;
  virtual IPtr<IResultat> ConstruireHistorique() = 0;

 protected:
  ~IConstructionHistorique() = default;
};

namespace VlmNettoyage {

// The program-wide options.
TypeOptionsNettoyage& Options();

// Asks the user the options of a construction (the windowed program's
// dialog, installed while its windows are open): True when validated, the
// options then in Options(). None installed: the base-file manager asks its
// interface's Confirmer instead.
using TDemandeOptions = bool (*)();
void InstallerDemandeOptions(TDemandeOptions ADemande);
TDemandeOptions DemandeOptions();

// The step texts, in the order the wait screen shows them.
inline constexpr char16_t cTexteAttente[] = u"Traitement en cours ...";
// The wait screen's progress kind.
inline constexpr uint32_t cStyleAttente = 10;

// Cleans the base of ANetBase (made the current base for the run, the number
// pushed and popped), showing AIHM's wait screen (nil:
// IHMGestionFichier::ParDefaut's, none without windows). The base object
// must be the product's school base object, else EInvalidCast before
// anything is done; no registered IOperationsNettoyage
// raises Exception before anything is done. Answers the failures gathered
// (nil when every step succeeded), already journalled.
IPtr<IResultat> NettoyerBase(TNetBase* ANetBase, IIHMGestionFichier* AIHM);

}  // namespace VlmNettoyage
