#pragma once
// Resource strings of the ENT web service (keys "web.ServiceWeb<Name>"):
// its refusals and the messages its journal lines carry.
#include "platform/Ressources.h"

extern const TResourceString rsServiceWebAdresseNonAutorisee;
// A client the blacklist holds in quarantine (its wrong answers).
extern const TResourceString rsServiceWebAdresseSuspendue;
extern const TResourceString rsServiceWebNonPublie;
extern const TResourceString rsServiceWebRequeteInconnue;
extern const TResourceString rsServiceWebIdentifiantNonRenseigne;
extern const TResourceString rsServiceWebIdentifiantInconnu;
extern const TResourceString rsServiceWebErreurIdentification;
extern const TResourceString rsServiceWebChallengeInconnu;
extern const TResourceString rsServiceWebAlgorithmeInconnu;
extern const TResourceString rsServiceWebOpaquesDifferentes;
extern const TResourceString rsServiceWebCompteurNonceFaux;
extern const TResourceString rsServiceWebContentLengthManquant;
extern const TResourceString rsServiceWebRequeteInvalide;
extern const TResourceString rsServiceWebDemandeBasic;
extern const TResourceString rsServiceWebDemandeDigestPremiere;
extern const TResourceString rsServiceWebDemandeDigestRedemande;
extern const TResourceString rsServiceWebDemandeDigestMotif;
