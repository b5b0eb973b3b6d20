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
// FicheTestAuthCas: the test of the CAS settings.
extern const TResourceString rsTestCasTitre;
extern const TResourceString rsTestCasAccueil;
extern const TResourceString rsTestCasFermer;
extern const TResourceString rsTestCasNavigateurFenetre;
extern const TResourceString rsTestCasUsurpation;
extern const TResourceString rsTestCasRedirection;
extern const TResourceString rsTestCasDebutChargement;
extern const TResourceString rsTestCasFinChargement;
extern const TResourceString rsTestCasErreurChargement;
extern const TResourceString rsTestCasVersionNavigateur;
extern const TResourceString rsTestCasInternetExplorer7;
extern const TResourceString rsTestCasCookies;
extern const TResourceString rsTestCasChromiumAbsent;
extern const TResourceString rsTestCasLancementImpossible;
