#pragma once
// Resource strings of the web exchange (keys "web.<Name>"). Several units of
// this layer add their entries here: append, never rewrite.
#include "platform/Ressources.h"

// Exchange cipher.
extern const TResourceString rsWebErreurDechiffrementICal;
extern const TResourceString rsWebLiensCalendrierSuspendus;
extern const TResourceString rsWebBase64Incorrect;
extern const TResourceString rsWebCheminTropLong;

// Names of the spaces.
extern const TResourceString rsWebEspace;
extern const TResourceString rsWebEspaceProfesseurs;
extern const TResourceString rsWebEspaceParents;
extern const TResourceString rsWebEspaceEleves;
extern const TResourceString rsWebEspaceEntreprise;
extern const TResourceString rsWebEspaceAcademie;
extern const TResourceString rsWebEspaceVieScolaire;

// Request registry.
extern const TResourceString rsWebSaisieNonAutorisee;

// Space pages and the incompatible-browser page.
extern const TResourceString rsWebTitrePage;
extern const TResourceString rsWebDescriptionProduit;
extern const TResourceString rsWebMotsClesProduit;
extern const TResourceString rsWebSiteEditeur;
extern const TResourceString rsWebNomEditeur;
extern const TResourceString rsWebLigneCopyright;
extern const TResourceString rsWebImpossibleAfficherPage;
extern const TResourceString rsWebPageIndisponible;
extern const TResourceString rsWebEspaceNonPublie;
extern const TResourceString rsWebSiteIndisponible;
extern const TResourceString rsWebContacterAdministrateur;
extern const TResourceString rsWebBaseEnMaintenance;
extern const TResourceString rsWebRechargerPage;
extern const TResourceString rsWebJavaScriptNonActive;
extern const TResourceString rsWebReactiverJavaScript;
extern const TResourceString rsWebErreurChargementPage;
extern const TResourceString rsWebNavigateurIncompatibleSuivi;
extern const TResourceString rsWebNavigateurCaminoMacOS;
extern const TResourceString rsWebNavigateurVersion;
extern const TResourceString rsWebNavigateurEtSuivantes;
extern const TResourceString rsWebNavigateurIncompatibleListe1;
extern const TResourceString rsWebNavigateurIncompatibleListe2;
extern const TResourceString rsWebNavigateurIncompatible;
extern const TResourceString rsWebNavigateurCompatibleMobile;
extern const TResourceString rsWebSiteMobile;
extern const TResourceString rsWebAccederToutDeMeme;
extern const TResourceString rsWebPageAccueil;
extern const TResourceString rsWebAccesEspaceMobile1;
extern const TResourceString rsWebAccesEspaceMobile2;
// Common page.
extern const TResourceString rsWebAnneeScolaire;
// Rich-client installer.
extern const TResourceString rsWebInstallNomProduit;
extern const TResourceString rsWebInstallNomServeur;
extern const TResourceString rsWebInstallUrlTelechargement;
extern const TResourceString rsWebInstallTitre;
extern const TResourceString rsWebInstallBoutonAnnuler;
extern const TResourceString rsWebInstallTelechargement;
extern const TResourceString rsWebInstallInstallation;
extern const TResourceString rsWebInstallEchec;
extern const TResourceString rsWebInstallMessageErreur;

// Server-state manager and its password dialog.
extern const TResourceString rsWebChangementEtat;
extern const TResourceString rsWebCaptionConnexion;

// Documents uploaded for the inputs, refused while they wait.
extern const TResourceString rsWebDocumentsTropNombreuxSession;
extern const TResourceString rsWebDocumentsTropVolumineuxSession;
extern const TResourceString rsWebDocumentsServeurPlein;
extern const TResourceString rsWebDocumentSaisieEnCours;
extern const TResourceString rsWebDocumentEcritureImpossible;
extern const TResourceString rsWebDocumentIdentifiantTropLong;

// The page shown in place of a space's or the console's entry page while
// their browser application is not installed.
extern const TResourceString rsWebApplicationAbsenteTitre;
extern const TResourceString rsWebApplicationEspaceAbsente;
extern const TResourceString rsWebApplicationEspaceDonnees;
extern const TResourceString rsWebApplicationConsoleAbsente;
extern const TResourceString rsWebApplicationConsoleServices;
extern const TResourceString rsWebApplicationAbsenteReadme;

// A page request of a registry built without the page layer.
extern const TResourceString rsWebPagesAbsentes;

// The maker's line of the common page and of the parameters: its site
// address, and the title shown beside it, in which "%version" stands for
// the program's version. These keys, and the token's, keep the names the
// language modules know them by.
extern const TResourceString VlmHttpDonneesLienSiteMorvaneKelsa;
extern const TResourceString VlmHttpDonneesTitrePourLien;

// A gadget user token that is not 32 characters long.
extern const TResourceString VlmHttpErreurDechiffrement;
