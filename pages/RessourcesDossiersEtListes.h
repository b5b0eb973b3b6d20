#pragma once
// Resource strings of the school-life file pages and of the simple list
// requests (keys "pages.<Name>").
#include "platform/Ressources.h"

// The first entry of the levels' list.
extern const TResourceString VlmHttpChoixDuNiveau;
// The captions of the steps of the orientation choice tree.
extern const TResourceString VlmHttpListeOrientations;
extern const TResourceString VlmHttpListeSpecialites;
extern const TResourceString VlmHttpListeEtablissements;
extern const TResourceString VlmHttpListeOptions;
extern const TResourceString VlmHttpEtablissementsDeSpecialite;
extern const TResourceString VlmHttpEtablissementsDOptions;
// The groups of the general appreciation kinds of a report card.
extern const TResourceString VlmHttpGroupeConseilDeClasse;
extern const TResourceString VlmHttpGroupeCommentaires;
extern const TResourceString VlmHttpGroupeVieScolaire;
// What the school-life files page says when it lists no file: to a teacher,
// to a family.
extern const TResourceString VlmHttpAucunDossierSurPeriode;
extern const TResourceString VlmHttpAucunDossierPublie;
// The kinds of school-life events as the year's counts name them, singular
// and plural, in the order of the kinds.
extern const TResourceString* const VlmHttpGenresElementDossierSingulier[6];
extern const TResourceString* const VlmHttpGenresElementDossierPluriel[6];
