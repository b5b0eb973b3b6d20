#pragma once
// Resource strings of the sign-on through a CAS server: the client's checks
// and refusals, its pages, its listeners (keys "clientcas.<Name>").
#include "platform/Ressources.h"

// Creation.
extern const TResourceString rsClientCasBibliothequeXml;
extern const TResourceString rsClientCasBibliothequeXmlMiseAJour;
extern const TResourceString rsClientCasUrlServeurAbsente;
extern const TResourceString rsClientCasUrlClientIncorrecte;
extern const TResourceString rsClientCasUrlServeurNonHttps;
extern const TResourceString rsClientCasAutoritesIllisibles;
extern const TResourceString rsClientCasDemarrageImpossible;
extern const TResourceString rsClientCasDemarrageImpossibleTitre;

// The flow, in its order.
extern const TResourceString rsClientCasTicketNonTrouve;
extern const TResourceString rsClientCasTicketDejaValide;
extern const TResourceString rsClientCasNumeroUaiAbsent;
extern const TResourceString rsClientCasErreurServeur;
extern const TResourceString rsClientCasFormatSaml;
extern const TResourceString rsClientCasRejetMotif;
extern const TResourceString rsClientCasRejetCode;
extern const TResourceString rsClientCasStatutAbsent;
extern const TResourceString rsClientCasInResponseTo;
extern const TResourceString rsClientCasRecipient;
extern const TResourceString rsClientCasAudience;
extern const TResourceString rsClientCasExpiree;
extern const TResourceString rsClientCasDateIllisible;
extern const TResourceString rsClientCasIdentifiantIntrouvable;
extern const TResourceString rsClientCasAttributManquant;
extern const TResourceString rsClientCasAucunAttribut;
extern const TResourceString rsClientCasUnAttribut;
extern const TResourceString rsClientCasDeuxAttributs;
extern const TResourceString rsClientCasNAttributs;
extern const TResourceString rsClientCasAucunEspace;
extern const TResourceString rsClientCasFormatDateNaissance;
extern const TResourceString rsClientCasEchecAuthentification;
extern const TResourceString rsClientCasUrlInconnue;

// Pages.
extern const TResourceString rsClientCasTitreReussite;
extern const TResourceString rsClientCasTitreDoubleAuthentification;
extern const TResourceString rsClientCasTitreErreur;
extern const TResourceString rsClientCasTitreAccueil;
extern const TResourceString rsClientCasLienAuthentification;
extern const TResourceString rsClientCasLienDeconnexion;
extern const TResourceString rsClientCasExplicationDeconnexion;
extern const TResourceString rsClientCasTitreEcho;
extern const TResourceString rsClientCasTitreDebogage;
extern const TResourceString rsClientCasDebogageTicket;
extern const TResourceString rsClientCasDebogageIdentifiant;
extern const TResourceString rsClientCasDebogageAttributs;
extern const TResourceString rsClientCasDebogageEspaces;
extern const TResourceString rsClientCasDebogageReponse;
extern const TResourceString rsClientCasServeurArrete;
