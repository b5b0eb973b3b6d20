#pragma once
// Resource strings of the client data module (keys "lien.<Name>").
#include "platform/Ressources.h"

// Journal lines of the link.
extern const TResourceString rsLienConnexionEnCours;
extern const TResourceString rsLienConnecteAuServeur;
extern const TResourceString rsLienDeconnecteDuServeur;
extern const TResourceString rsLienTitreEtTexte;
extern const TResourceString rsLienDeconnexionApplicatif;
extern const TResourceString rsLienChangementVerrouModeExclusif;
extern const TResourceString rsLienChangementModeExclusif;
extern const TResourceString rsLienMiseAJourNecessaire;
extern const TResourceString rsLienQuestionSansReponse;
extern const TResourceString rsLienCategorieAnalyse;
extern const TResourceString rsLienTitreInformations;
// Connection failures (deferred messages).
extern const TResourceString rsLienServeurNonCompatible;
extern const TResourceString rsLienTitreConnexionImpossible;
extern const TResourceString rsLienTitreErreurReseau;
extern const TResourceString rsLienTitreConnexionInterrompue;
extern const TResourceString rsLienServeurPlusAccessible;
extern const TResourceString rsLienServeurIntrouvable;
extern const TResourceString rsLienAdresseConnexionInconnue;
extern const TResourceString rsLienInterrompueParAdministrateur;
extern const TResourceString rsLienAdresseIpInterdite;
extern const TResourceString rsLienTitreAccesInterdit;
extern const TResourceString rsLienLancementInterdit;
extern const TResourceString rsLienNomProduitPublication;
extern const TResourceString rsLienIdentificationsDepassees;
extern const TResourceString rsLienPatienterAvantReconnexion;
extern const TResourceString rsLienTitreAccesSuspendu;
// Login replies.
extern const TResourceString rsLienSuperviseurDejaConnecte;
extern const TResourceString rsLienIdentifiantIncorrect;
extern const TResourceString rsLienVeuillezRecommencer;
extern const TResourceString rsLienTitreAccesImpossible;
extern const TResourceString rsLienModificationInternetInterdite;
// Version check.
extern const TResourceString rsLienVersionDuClient;
extern const TResourceString rsLienVersionDuServeur;
extern const TResourceString rsLienTitreVersionsIncompatibles;
// Exclusive mode.
extern const TResourceString rsLienModeExclusifObtenu;
extern const TResourceString rsLienModeExclusifRefuse;
extern const TResourceString rsLienTitreUsageExclusif;
extern const TResourceString rsLienQuitterModeExclusif;
extern const TResourceString rsLienEnregistrerModifications;
extern const TResourceString rsLienModeExclusifNecessaire;
extern const TResourceString rsLienModeExclusifIndisponible;
extern const TResourceString rsLienPassageModeExclusif;
extern const TResourceString rsLienEspacesIndisponibles;
extern const TResourceString rsLienConfirmerModeExclusif;
extern const TResourceString rsLienVeuillezPatienter;
// Loading of the base.
extern const TResourceString rsLienLectureBase;
extern const TResourceString rsLienVersionsBaseIncompatibles;
extern const TResourceString rsLienErreurChargementBase;
extern const TResourceString rsLienImpossibleChargerBase;
extern const TResourceString rsLienCauseEchecChargement;
extern const TResourceString rsLienLectureSansBase;
extern const TResourceString rsLienFluxSansNomBase;
extern const TResourceString rsLienBaseNonChargee;
extern const TResourceString rsLienVersionsLueEtProgramme;

// The search for servers without screens.
extern const TResourceString rsLienServeurTrouve;
extern const TResourceString rsLienServeurConnu;

// The lines a terminal that watches the program shows (SuiviTerminal).
extern const TResourceString rsLienSuiviProgression;
extern const TResourceString rsLienSuiviRecherche;
extern const TResourceString rsLienSuiviSansChoix;
extern const TResourceString rsLienSuiviConnexion;
extern const TResourceString rsLienSuiviNouvelEssai;
extern const TResourceString rsLienSuiviServeur;
extern const TResourceString rsLienSuiviConnecte;
extern const TResourceString rsLienSuiviDeconnecte;
extern const TResourceString rsLienSuiviSansMotDePasse;
extern const TResourceString rsLienSuiviBaseChargee;
