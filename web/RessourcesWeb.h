#pragma once
// Resource strings of the web exchange (keys "web.<Name>"). Several units of
// this layer add their entries here: append, never rewrite.
#include "platform/Ressources.h"

// Exchange cipher.
extern const TResourceString rsWebErreurDechiffrementICal;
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

// Common page.
extern const TResourceString rsWebAnneeScolaire;
