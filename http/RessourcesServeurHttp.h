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
