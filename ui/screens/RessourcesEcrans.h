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

// The server selection screen, the client settings choice and the port
// input (EcnClient, EcnParametresConnexionClient, I_EcranClient).
extern const TResourceString rsEcrCliTitreConnexionViramel;
extern const TResourceString rsEcrCliTitreViramel;
extern const TResourceString rsEcrCliChoisissezServeur;
extern const TResourceString rsEcrCliServeursReseau;
extern const TResourceString rsEcrCliReinitialiserPortUdp;
extern const TResourceString rsEcrCliServeursDirects;
extern const TResourceString rsEcrCliCreerRaccourci;
extern const TResourceString rsEcrCliSeConnecter;
extern const TResourceString rsEcrCliMenuConnexion;
extern const TResourceString rsEcrCliModifierParametres;
extern const TResourceString rsEcrCliQuitter;
extern const TResourceString rsEcrCliMenuAide;
extern const TResourceString rsEcrCliAPropos;
extern const TResourceString rsEcrCliConnexionExterieur;
extern const TResourceString rsEcrCliConnexionEtablissement;
extern const TResourceString rsEcrCliActiverClient;
extern const TResourceString rsEcrCliDesactiverClient;
extern const TResourceString rsEcrCliColPoste;
extern const TResourceString rsEcrCliColNomBase;
extern const TResourceString rsEcrCliColVersion;
extern const TResourceString rsEcrCliColAdresse;
extern const TResourceString rsEcrCliColPortTcp;
extern const TResourceString rsEcrCliColDesignation;
extern const TResourceString rsEcrCliServeurIndetermine;
extern const TResourceString rsEcrCliHotePort;
extern const TResourceString rsEcrCliNouveau;
extern const TResourceString rsEcrCliNouveauLong;
extern const TResourceString rsEcrCliDoublon;
extern const TResourceString rsEcrCliSupprimer;
extern const TResourceString rsEcrCliLeServeurSelectionne;
extern const TResourceString rsEcrCliLesServeursSelectionnes;
extern const TResourceString rsEcrCliConfirmerSuppression;
extern const TResourceString rsEcrCliAccesSuspenduTitre;
extern const TResourceString rsEcrCliAccesSuspendu;
extern const TResourceString rsEcrCliPatienter;
extern const TResourceString rsEcrCliAucunServeur;
extern const TResourceString rsEcrCliConnexionALaBase;
extern const TResourceString rsEcrCliConnexionAuServeur;
extern const TResourceString rsEcrCliFormatNom;
extern const TResourceString rsEcrCliAvec;
extern const TResourceString rsEcrCliCommentaireRaccourci;
extern const TResourceString rsEcrCliFormatPoste;
extern const TResourceString rsEcrCliRaccourciCree;
extern const TResourceString rsEcrCliRaccourciImpossible;
extern const TResourceString rsEcrCliRaccourciExiste;
extern const TResourceString rsEcrCliFichierEndommage;
extern const TResourceString rsEcrCliServiceIntrouvable;
extern const TResourceString rsEcrCliPortInvalide;
extern const TResourceString rsEcrCliPortInvalideTexte;
extern const TResourceString rsEcrCliPortReserve;
extern const TResourceString rsEcrCliChoixParametres;
extern const TResourceString rsEcrCliParametresClientCible;
extern const TResourceString rsEcrCliParametresPoste;
extern const TResourceString rsEcrCliInstalleSur;
extern const TResourceString rsEcrCliAdresseTropLongue;
