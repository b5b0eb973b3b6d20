#pragma once
// The texts of the platform layer. Add entries by appending to this file and
// to RessourcesPlateforme.cpp.
#include "platform/Ressources.h"

extern const TResourceString rsEntierInvalide;
extern const TResourceString rsReelInvalide;
extern const TResourceString rsFormatIncorrect;
extern const TResourceString rsArgumentDateIncorrect;
extern const TResourceString rsArgumentHeureIncorrect;
extern const TResourceString rsDateInvalide;
extern const TResourceString rsTailleFluxIncorrecte;
extern const TResourceString rsErreurLectureFlux;
extern const TResourceString rsErreurEcritureFlux;
extern const TResourceString rsPositionFluxIncorrecte;
extern const TResourceString rsTailleFluxNonModifiable;
extern const TResourceString rsMemoireFluxInsuffisante;
extern const TResourceString rsErreurCreationFichier;
extern const TResourceString rsErreurOuvertureFichier;
extern const TResourceString rsErreurAccesFichier;
extern const TResourceString rsDivisionParZero;
extern const TResourceString rsDebordementEntier;
extern const TResourceString rsOperationFlottanteIncorrecte;
extern const TResourceString rsDivisionFlottanteParZero;
extern const TResourceString rsDebordementFlottant;
extern const TResourceString rsSousDebordementFlottant;
extern const TResourceString rsErreurVerificationEtendue;
extern const TResourceString rsDoublonsNonAutorises;
extern const TResourceString rsIndiceListeHorsLimites;
extern const TResourceString rsPageDeCodeInconnue;
extern const TResourceString rsGUIDInvalide;
extern const TResourceString rsGenerateurGUID;
// Dictionaries.
extern const TResourceString rsElementIntrouvable;
