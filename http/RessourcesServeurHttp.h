#pragma once
// Resource strings of the HTTP server's bases (keys "http.<Name>").
#include "platform/Ressources.h"

// External-file cache: journal titles.
extern const TResourceString rsHttpDemarrage;
extern const TResourceString rsHttpFichiersExternesAAnalyser;
extern const TResourceString rsHttpCreationSurBroadcast;
extern const TResourceString rsHttpMiseEnTelechargementSurBroadcast;
extern const TResourceString rsHttpRenommageSurBroadcast;
extern const TResourceString rsHttpSuppressionSurBroadcast;
extern const TResourceString rsHttpArriveeFlux;
extern const TResourceString rsHttpArriveeFluxEnErreur;
extern const TResourceString rsHttpDebutTelechargement;
extern const TResourceString rsHttpEnAttenteDepuisTropLongtemps;
extern const TResourceString rsHttpTelechargementBoutSuivant;
extern const TResourceString rsHttpReceptionOk;
extern const TResourceString rsHttpReceptionEnErreur;
extern const TResourceString rsHttpFichierOk;
extern const TResourceString rsHttpFichierATransferer;
extern const TResourceString rsHttpErreurAnalyse;
extern const TResourceString rsHttpErreurTelechargement;

// User agents: an operating system that was not recognised.
extern const TResourceString rsHttpSystemeInconnu;

// HTTP server: the socket layer's diagnostics (GEH_LogICS).
extern const TResourceString rsHttpErreurSocket;
extern const TResourceString rsHttpEcoute;
extern const TResourceString rsHttpErreurAcceptation;
extern const TResourceString rsHttpConnexionsMax;
extern const TResourceString rsHttpConnexionsMaxRepetes;
extern const TResourceString rsHttpRefusOmis;
extern const TResourceString rsHttpPlaceCedee;
extern const TResourceString rsHttpPlacesCedeesRepetees;
extern const TResourceString rsHttpDelaiRequeteDepasse;
extern const TResourceString rsHttpConnexionsMaxClient;
extern const TResourceString rsHttpClientTropLent;
extern const TResourceString rsHttpCorpsEnCoursMax;
extern const TResourceString rsHttpPortOccupe;
extern const TResourceString rsHttpPortIncorrect;
extern const TResourceString rsHttpExceptionInconnue;
extern const TResourceString rsHttpEnteteInterdit;

// Sign-on callback listener: its failure, the reasons of a prefix that
// cannot be listened on, and the trace lines of its steps.
extern const TResourceString rsServeurHttpEchecHttpApi;
extern const TResourceString rsServeurHttpEchecEcoute;
extern const TResourceString rsServeurHttpPrefixeIncorrect;
extern const TResourceString rsServeurHttpPrefixeDejaEcoute;
extern const TResourceString rsServeurHttpPortAutreSchema;
extern const TResourceString rsServeurHttpPortAutreAdresse;
extern const TResourceString rsServeurHttpEtapeOk;
extern const TResourceString rsServeurHttpEtapeEchec;
extern const TResourceString rsServeurHttpEtapeEcoute;
extern const TResourceString rsServeurHttpEnAttente;
extern const TResourceString rsServeurHttpEntetesDisponibles;
extern const TResourceString rsServeurHttpBufferAgrandi;
extern const TResourceString rsServeurHttpErreurNonGeree;
extern const TResourceString rsServeurHttpCorpsRecu;
extern const TResourceString rsServeurHttpReponsePrete;
extern const TResourceString rsServeurHttpReponseEnvoyee;
extern const TResourceString rsServeurHttpReponseNonEnvoyee;
extern const TResourceString rsServeurHttpArret;
extern const TResourceString rsServeurHttpElementIntrouvable;
extern const TResourceString rsServeurHttpLiaisonAbsente;
extern const TResourceString rsServeurHttpCertificatLieIntrouvable;

// Configuration of the listener: URL reservations and certificate bindings.
extern const TResourceString rsConfigHttpConnexion;
extern const TResourceString rsConfigHttpInterrogation;
extern const TResourceString rsConfigHttpReservation;
extern const TResourceString rsConfigHttpSuppressionReservation;
extern const TResourceString rsConfigHttpCreationLiaison;
extern const TResourceString rsConfigHttpSuppressionLiaison;
extern const TResourceString rsConfigHttpMasqueInvalide;
extern const TResourceString rsConfigHttpCertificatIntrouvable;
extern const TResourceString rsConfigHttpReservationsIndisponibles;
extern const TResourceString rsConfigHttpLiaisonExiste;
extern const TResourceString rsConfigHttpLiaisonAbsente;
extern const TResourceString rsConfigHttpLigneIncorrecte;
extern const TResourceString rsConfigHttpEmpreinteIncorrecte;
extern const TResourceString rsConfigHttpMagasinIncorrect;
extern const TResourceString rsConfigHttpElevationImpossible;
// The journal consultation page.
extern const TResourceString rsConsultationJournauxDisponibles;
extern const TResourceString rsConsultationAucunJournal;
extern const TResourceString rsConsultationLienJournal;
extern const TResourceString rsConsultationJournalActive;
extern const TResourceString rsConsultationJournalDesactive;
extern const TResourceString rsConsultationCliquezDesactiver;
extern const TResourceString rsConsultationCliquezActiver;
extern const TResourceString rsConsultationTitreJournal;
extern const TResourceString rsConsultationLienFichier;
extern const TResourceString rsConsultationLienEffacer;
extern const TResourceString rsConsultationFinLienFichier;
extern const TResourceString rsConsultationAucunFichier;
extern const TResourceString rsConsultationRevenir;

// Blacklist page: no entry today.
extern const TResourceString rsBlackListAucuneIPConnectee;
// Blacklist journal: identifications of a client (too many unproven) or of a
// login (too many wrong passwords) refused (who, minutes, the client's key).
extern const TResourceString rsBlackListQuarantaineIdentification;
extern const TResourceString rsBlackListQuarantaineLogin;
