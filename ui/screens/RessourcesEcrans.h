#pragma once
// The texts of the server's screens.
#include "platform/Ressources.h"

// Fiche_VerificationMDP and NetUserSkinee: the password dialogs (the
// captions their forms are made with, then those they show).
extern const TResourceString rsEcrConnexion;
extern const TResourceString rsEcrIdentifiant;
extern const TResourceString rsEcrMotDePasseDeuxPoints;
extern const TResourceString rsEcrCodeUtilisateur;
extern const TResourceString rsEcrOK;
extern const TResourceString rsEcrAnnuler;
extern const TResourceString rsEcrIdentification;
extern const TResourceString rsEcrIdentifiantConnexion;
extern const TResourceString rsEcrMotDePasse;
extern const TResourceString rsEcrValider;

// EcnHttpParametres: the publication settings frame.
extern const TResourceString rsEcrParametresPublication;
extern const TResourceString rsEcrAdresseIPPoste;
extern const TResourceString rsEcrNumeroPort;
extern const TResourceString rsEcrGroupeParametresPublication;
extern const TResourceString rsEcrGroupeOptions;
extern const TResourceString rsEcrPublier;
extern const TResourceString rsEcrVersionMobile;
extern const TResourceString rsEcrPageCommune;
extern const TResourceString rsEcrEspaceProfesseurs;
extern const TResourceString rsEcrEspaceVieScolaire;
extern const TResourceString rsEcrEspaceParents;
extern const TResourceString rsEcrEspaceEleves;
extern const TResourceString rsEcrEspaceEntreprise;
extern const TResourceString rsEcrEspaceAcademie;
extern const TResourceString rsEcrActiverPublicationLancement;
extern const TResourceString rsEcrCompressionHttp;
extern const TResourceString rsEcrHistoriqueAssistance;
extern const TResourceString rsEcrControleNavigateur;
extern const TResourceString rsEcrKeepAlive;
extern const TResourceString rsEcrKeepAliveParDefaut;
extern const TResourceString rsEcrKeepAliveForcerActif;
extern const TResourceString rsEcrKeepAliveForcerInactif;

// EcnPrincipalServeurHttp: the main window.
extern const TResourceString rsEcrTitreProduit;
extern const TResourceString rsEcrNomProduit;
extern const TResourceString rsEcrBase;
extern const TResourceString rsEcrFichier;
extern const TResourceString rsEcrQuitter;
extern const TResourceString rsEcrCreerService;
extern const TResourceString rsEcrSupprimerService;
extern const TResourceString rsEcrAssistance;
extern const TResourceString rsEcrMenuMorvane;
extern const TResourceString rsEcrTestsHebergements;
extern const TResourceString rsEcrBoucleInfinie;
extern const TResourceString rsEcrVerificateurBase;
extern const TResourceString rsEcrDebug;
extern const TResourceString rsEcrOptionsDebug;
extern const TResourceString rsEcrAccueil;
extern const TResourceString rsEcrIntegrationENT;
extern const TResourceString rsEcrParametresSecurite;
extern const TResourceString rsEcrArreterPublication;
extern const TResourceString rsEcrPublierBase;
extern const TResourceString rsEcrBasePubliee;
extern const TResourceString rsEcrBaseNonPubliee;
extern const TResourceString rsEcrDemarrageManuel;
extern const TResourceString rsEcrArretManuel;
extern const TResourceString rsEcrServiceEnCours;
extern const TResourceString rsEcrServiceEtat0;
extern const TResourceString rsEcrServiceEtat1;
extern const TResourceString rsEcrServiceEtat2;
extern const TResourceString rsEcrServiceEtat3;
extern const TResourceString rsEcrServiceEtat4;
extern const TResourceString rsEcrServiceEtat5;
extern const TResourceString rsEcrServiceEtat6;
extern const TResourceString rsEcrServiceEtat7;
extern const TResourceString rsEcrTempsBoucleInfinie;
extern const TResourceString rsEcrSaisirSecondes;
extern const TResourceString rsEcrPetitEffort;
extern const TResourceString rsEcrOptionsDynamiques;

// EcnGlobale and EcnNettoyage: the shared dialogs form and the new-year
// base dialog.
extern const TResourceString rsEcrGlobaleJournalEvenements;
extern const TResourceString rsEcrGlobaleFiltreOuverture;
extern const TResourceString rsEcrNettoyageTitre;
extern const TResourceString rsEcrNettoyageL1;
extern const TResourceString rsEcrNettoyageAnneeScolaire;
extern const TResourceString rsEcrNettoyageL3;
extern const TResourceString rsEcrNettoyageL4;
extern const TResourceString rsEcrNettoyageL5;
extern const TResourceString rsEcrNettoyageL6;
extern const TResourceString rsEcrNettoyageL7;
extern const TResourceString rsEcrNettoyageL8;
extern const TResourceString rsEcrNettoyageSupprimerEleves;
extern const TResourceString rsEcrNettoyageSupprimerOptions;
extern const TResourceString rsEcrNettoyageSupprimerServices;
extern const TResourceString rsEcrNettoyageSupprimerSousServices;
extern const TResourceString rsEcrNettoyageArchiverMoyennes;
extern const TResourceString rsEcrNettoyageValider;
extern const TResourceString rsEcrNettoyageDateInvalide;
