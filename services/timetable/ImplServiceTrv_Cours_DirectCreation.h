#pragma once
// The texts with which the course rules refuse a creation (simple courses,
// a child in a father, the imported courses): the messages of the
// EArgumentInvalide, EEtapeRefusee and ERessourceRefuseeDansCours they
// raise, which reach the main server's callers as they are.
#include "platform/Ressources.h"

// Simple courses.
extern const TResourceString rsCreationCoursDomainePotentielVide;
extern const TResourceString rsCreationCoursDureeNulle;
extern const TResourceString rsCreationCoursFrequenceIncompatible;
extern const TResourceString rsCreationCoursSansRessource;
extern const TResourceString rsCreationCoursSansCalendrier;
extern const TResourceString rsCreationCoursRessourceRefusee;
extern const TResourceString rsCreationCoursSimulationRessourceRefusee;

// A child in a father.
extern const TResourceString rsCreationFilsDeFils;
extern const TResourceString rsCreationFilsApresFinPere;
extern const TResourceString rsCreationFilsFinissantApresPere;
extern const TResourceString rsCreationFilsQuinzaineDansPereAB;

// Imported courses.
extern const TResourceString rsImportCoenseignementSansRessource;
extern const TResourceString rsImportCoenseignementCreationRefusee;
extern const TResourceString rsImportCoenseignementProfesseursRefuses;
extern const TResourceString rsImportCoenseignementModaliteRefusee;
extern const TResourceString rsImportNonCoenseignementTropDeProfesseurs;
extern const TResourceString rsImportNonCoenseignementSansRessource;
extern const TResourceString rsImportNonCoenseignementCreationRefusee;
extern const TResourceString rsImportNonCoenseignementProfesseurRefuse;
extern const TResourceString rsImportNonCoenseignementModaliteRefusee;
