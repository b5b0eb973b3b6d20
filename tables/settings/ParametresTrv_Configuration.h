#pragma once
// TParametresConfiguration: the general settings of a school base (stored
// group "PCF"): how pupils are shown as resources, the base's comment, the
// locking of past weeks, the suspension of automatic imports, the letter
// counter, the switches of optional domains, the defaults of new teaching
// services and the automatic disconnection.
//
// Every setter is a numbered operation of the block (compare, announce to the
// persistence, store, record unless recording is off, then notify the
// settings that subscribers follow); ExecuterOperation replays the operations
// a peer recorded. The numbers and keys are shared with the main server
// (format-operations-libelle-configuration.md). The school-year block given
// to the constructor outlives the block; both are owned by the school base
// object. Main thread only.
#include <array>
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/ParametresBase.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/TypeInfo.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/settings/Type_GenreAffichageRessourceEleve.h"

class TParametresAnnee;

// A daily slot during which automatic imports are suspended.
struct TypeCreneauSuspensionImport {
  Boolean Active;
  // Times of day as fractions of a day.
  TDateTime HeureDebut = 0;
  TDateTime HeureFin = 0;
};

// The end of the suspension and the two slots (index 0 is slot 1), set in
// one operation.
struct TypeSuspensionImport {
  TDateTime DateFinSuspensionImport = 0;
  std::array<TypeCreneauSuspensionImport, 2> CreneauxSuspensionImport{};
};

// One flag per TypeGenreRepasEleve.
using TypeActivationsParGenreRepas = std::array<Boolean, 2>;

// The defaults of a new teaching service.
struct TypeParametresServiceParDefaut {
  Boolean AvecSousServices;
  Boolean AvecMoyennesSousServices;
  Boolean AvecMoyenneMatiere;
  Boolean AppreciationParSousService;
  Boolean ProfResponsable;
  Boolean AfficherProfServiceSansSousServices;
  Boolean AfficherProfServiceMonoEnseignant;
  Boolean ToutProfSurLigneResponsable;
  Boolean ProfSousMatiere;
  Boolean MatiereSousService;
  Boolean MatiereProfSurMemeLigne;
};

// The automatic disconnection, set in one operation.
struct TypeDeconnexionAutomatique {
  Boolean ActivationDeconnexionAutomatique;
  // In seconds (3600 by default).
  uint32_t DelaiDeconnexionAutomatique = 0;
};

class TParametresConfiguration : public TParametresBase {
  MK_CLASSE(TParametresConfiguration);

 public:
  static constexpr uint32_t cOperationGestionParEleves = 0;
  static constexpr uint32_t cOperationGenreAffichageEtRangRessourceEleve = 1;
  static constexpr uint32_t cOperationAffichageRessourceEleve = 2;
  static constexpr uint32_t cOperationRangRessourceEleve = 3;
  static constexpr uint32_t cOperationAfficherSequences = 4;
  static constexpr uint32_t cOperationDisciplineProfesseurAffichee = 5;
  static constexpr uint32_t cOperationCommentaireBase = 6;
  static constexpr uint32_t cOperationFichierRacineHTML = 7;
  static constexpr uint32_t cOperationVerrouillageSemaines = 8;
  static constexpr uint32_t cOperationNomFichierDOS = 9;
  static constexpr uint32_t cOperationCompresserFichierDeNotes = 10;
  static constexpr uint32_t cOperationGestionFilieres = 11;
  static constexpr uint32_t cOperationSuspensionImport = 12;
  static constexpr uint32_t cOperationNumeroCourrier = 13;
  static constexpr uint32_t cOperationGestionEntrepriseActive = 14;
  static constexpr uint32_t cOperationGestionENTActive = 15;
  static constexpr uint32_t cOperationGestionAppelsNonFaits = 16;
  static constexpr uint32_t cOperationActivationsParGenreRepas = 17;
  static constexpr uint32_t cOperationParametresServiceParDefaut = 18;
  static constexpr uint32_t cOperationDeconnexionAutomatique = 19;
  static constexpr uint32_t cOperationTailleMaxDocJointEtablissement = 20;
  static constexpr uint32_t cOperationVerrouillerCDTVises = 21;
  static constexpr uint32_t cOperationSemainesCalendaires = 22;
  static constexpr uint32_t cOperationGestionB2I = 23;
  static constexpr uint32_t cOperationGestionECTS = 24;
  static constexpr uint32_t cOperationMiseAJourBrevet = 25;

  // The notification names of the settings that subscribers follow.
  static constexpr const char16_t* cNotificationFiliere = u"FILIERE";
  static constexpr const char16_t* cNotificationDeconnexion = u"DECONNEXION";
  static constexpr const char16_t* cNotificationTailleMaxDocJoint = u"TAILLEMAXDOCJOINTETABLISSEMENT";
  static constexpr const char16_t* cNotificationSemainesCalendaires = u"SEMAINESCALENDAIRES";

  // AAnnee is kept, not owned; the block holds its defaults.
  explicit TParametresConfiguration(TParametresAnnee* AAnnee);

  // The defaults, assigned without recording or notifying.
  void Initialiser() override;
  // Operations 0 to 25 through their setters; other numbers are ignored.
  // Single values are required ("Nom de paramètres inconnu"); the
  // multi-value operations (1, 8, 12, 17, 18, 19) change only the values
  // whose keys are present.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetGestionParEleves(Boolean AValeur);
  // Records "GA" and "RS", the changed ones only.
  void SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre, int32_t ARang);
  void SetAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AGenre);
  void SetRangRessourceEleve(int32_t ARang);
  void SetAfficherSequences(Boolean AValeur);
  void SetDisciplineProfesseurAffichee(Boolean AValeur);
  void SetCommentaireBase(const Chaine& AValeur);
  void SetFichierRacineHTML(const Chaine& AValeur);
  // Weeks compared on the valid weeks only; records "ClotureAuto" and
  // "DomaineVerrou", the changed ones only.
  void SetVerrouillageSemaines(const TypeVerrouillageSemaines& AValeur);
  void SetNomFichierDOS(Boolean AValeur);
  void SetCompresserFichierDeNotes(Boolean AValeur);
  // Notifies "FILIERE".
  void SetGestionFilieres(Boolean AValeur);
  // Records "DFSI", "SA1", "SD1", "SF1", "SA2", "SD2", "SF2", the changed
  // ones only (times compared exactly).
  void SetSuspensionImport(const TypeSuspensionImport& AValeur);
  void SetNumeroCourrier(uint32_t AValeur);
  void SetGestionEntrepriseActive(Boolean AValeur);
  void SetGestionENTActive(Boolean AValeur);
  void SetGestionAppelsNonFaits(Boolean AValeur);
  // Records "ADPM" and "ADPS", the changed ones only.
  void SetActivationsParGenreRepas(const TypeActivationsParGenreRepas& AActivations);
  // One flag through SetActivationsParGenreRepas.
  void SetActivationParGenreRepas(TypeGenreRepasEleve AGenre, Boolean AActivation);
  // Records the changed flags under "ASS", "AMSS", "AMM", "APSS", "PR",
  // "APSSS", "APSME", "TPLR", "PSM", "MSS", "MPSML".
  void SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AParametres);
  // Records "DECO" and "DELAI", the changed ones only; notifies "DECONNEXION".
  void SetDeconnexionAutomatique(const TypeDeconnexionAutomatique& AValeur);
  // Notifies "TAILLEMAXDOCJOINTETABLISSEMENT".
  void SetTailleMaxDocJointEtablissement(int32_t AValeur);
  void SetVerrouillerCDTVises(Boolean AValeur);
  // Notifies "SEMAINESCALENDAIRES".
  void SetSemainesCalendaires(Boolean AValeur);
  void SetGestionB2I(Boolean AValeur);
  void SetGestionECTS(Boolean AValeur);
  void SetMiseAJourBrevet(Boolean AValeur);

  // With automatic closing on, locks the weeks of the year before today's
  // week (through SetVerrouillageSemaines).
  void MAJSemainesClotureesSiClotureAutomatique();

  bool GetGestionParEleves() const { return FGestionParEleves; }
  TypeGenreAffichageRessourceEleve GetGenreAffichageRessourceEleve() const { return FGenreAffichageRessourceEleve; }
  int32_t GetRangRessourceEleve() const { return FRangRessourceEleve; }
  bool GetAfficherSequences() const { return FAfficherSequences; }
  bool GetDisciplineProfesseurAffichee() const { return FDisciplineProfesseurAffichee; }
  const Chaine& GetCommentaireBase() const { return FCommentaireBase; }
  const Chaine& GetFichierRacineHTML() const { return FFichierRacineHTML; }
  const TypeDomaine& GetDomaineVerrouillageSemaines() const { return FVerrouillageSemaines.DomaineVerrouillageSemaines; }
  bool GetClotureAutomatiqueSemaines() const { return FVerrouillageSemaines.ClotureAutomatiqueSemaines; }
  const TypeVerrouillageSemaines& GetVerrouillageSemaines() const { return FVerrouillageSemaines; }
  bool GetNomFichierDOS() const { return FNomFichierDOS; }
  bool GetCompresserFichierDeNotes() const { return FCompresserFichierDeNotes; }
  bool GetGestionFilieres() const { return FGestionFilieres; }
  const TypeSuspensionImport& GetSuspensionImport() const { return FSuspensionImport; }
  TDateTime GetDateFinSuspensionImport() const { return FSuspensionImport.DateFinSuspensionImport; }
  uint32_t GetNumeroCourrier() const { return FNumeroCourrier; }
  bool GetGestionEntrepriseActive() const { return FGestionEntrepriseActive; }
  bool GetGestionENTActive() const { return FGestionENTActive; }
  bool GetGestionAppelsNonFaits() const { return FGestionAppelsNonFaits; }
  bool GetActivationParGenreRepas(TypeGenreRepasEleve AGenre) const;
  const TypeActivationsParGenreRepas& GetActivationsParGenreRepas() const { return FActivationsParGenreRepas; }
  const TypeParametresServiceParDefaut& GetParametresServiceParDefaut() const { return FParametresServiceParDefaut; }
  const TypeDeconnexionAutomatique& GetDeconnexionAutomatique() const { return FDeconnexionAutomatique; }
  bool GetActivationDeconnexionAutomatique() const { return FDeconnexionAutomatique.ActivationDeconnexionAutomatique; }
  uint32_t GetDelaiDeconnexionAutomatique() const { return FDeconnexionAutomatique.DelaiDeconnexionAutomatique; }
  int32_t GetTailleMaxDocJointEtablissement() const { return FTailleMaxDocJointEtablissement; }
  bool GetVerrouillerCDTVises() const { return FVerrouillerCDTVises; }
  bool GetSemainesCalendaires() const { return FSemainesCalendaires; }
  bool GetGestionB2I() const { return FGestionB2I; }
  bool GetGestionECTS() const { return FGestionECTS; }
  bool GetMiseAJourBrevet() const { return FMiseAJourBrevet; }
  TParametresAnnee* GetAnnee() const { return FAnnee; }

 private:
  // After a change: the setting's notification, when the block has a
  // publisher.
  void Notifier(const char16_t* ANom, void* AValeur);

  TParametresAnnee* FAnnee;
  Boolean FGestionParEleves;
  TypeGenreAffichageRessourceEleve FGenreAffichageRessourceEleve = greElevesDeClasse;
  int32_t FRangRessourceEleve = 0;
  Boolean FAfficherSequences;
  Boolean FDisciplineProfesseurAffichee;
  Chaine FCommentaireBase;
  Chaine FFichierRacineHTML;
  TypeVerrouillageSemaines FVerrouillageSemaines;
  Boolean FNomFichierDOS;
  Boolean FCompresserFichierDeNotes;
  Boolean FGestionFilieres;
  TypeSuspensionImport FSuspensionImport;
  uint32_t FNumeroCourrier = 0;
  Boolean FGestionEntrepriseActive;
  Boolean FGestionENTActive;
  Boolean FGestionAppelsNonFaits;
  TypeActivationsParGenreRepas FActivationsParGenreRepas{};
  TypeParametresServiceParDefaut FParametresServiceParDefaut;
  TypeDeconnexionAutomatique FDeconnexionAutomatique;
  int32_t FTailleMaxDocJointEtablissement = 0;
  Boolean FVerrouillerCDTVises;
  Boolean FSemainesCalendaires;
  Boolean FGestionB2I;
  Boolean FGestionECTS;
  Boolean FMiseAJourBrevet;
};
