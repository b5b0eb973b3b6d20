#pragma once
// Resource strings of the space pages (keys "pages.<Name>"). Several units of
// this layer add their entries here: append, never rewrite.
#include "platform/Ressources.h"

// The first entry of every list of mentions.
extern const TResourceString AucuneMention;
// The entries of the lists of grading periods and of date spans.
extern const TResourceString VlmHttpPeriodeTousLesDevoirs;
extern const TResourceString VlmHttpPeriodeAnneeTrimestres;
extern const TResourceString VlmHttpPeriodeAnneeSemestres;
extern const TResourceString VlmHttpPeriodeAnneeComplete;
extern const TResourceString VlmHttpPeriodeAujourdhui;
extern const TResourceString VlmHttpPeriodeSemainePrecedente;
extern const TResourceString VlmHttpPeriodeSemaineEnCours;
extern const TResourceString VlmHttpPeriodeMoisEnCours;
// The long month names, January first.
extern const TResourceString* const VlmHttpNomsMois[12];
// What a pupil's result tab says when nothing of it is published.
extern const TResourceString VlmHttpAucunRelevePublie;
extern const TResourceString VlmHttpAucunBulletinPublie;
extern const TResourceString VlmHttpAucunConseilDeClassePublie;
// The entry that selects every pupil of a list.
extern const TResourceString VlmHttpSelectionEleves;
// The roll call: the first reason of a course exclusion, and the refusals of
// a class or group sheet to a staff member not linked to it.
extern const TResourceString VlmHttpMotifNonPrecise;
extern const TResourceString VlmHttpPasAccesFeuilleAppelClasse;
extern const TResourceString VlmHttpPasAccesFeuilleAppelGroupe;
// What the families' absence page says when nothing of it is published.
extern const TResourceString VlmHttpAbsencesNonPubliees;
// The captions of the pupils' lesson-book page.
extern const TResourceString VlmHttpCahierDeTextesPourLe;
extern const TResourceString VlmHttpCahierDeTextesAConsulter;
// The homework load: the day a homework was given and the days since ("%s"
// the day as dd/mm, "%d" the days), and the sentence of a class without
// homework that day.
extern const TResourceString VlmHttpChargeTAFDonneLe;
extern const TResourceString VlmHttpChargeTAFAucunTravail;
// The competence pages: the observation of a selection of pupils whose
// observations differ, and why a class has no A2 language validation.
extern const TResourceString VlmHttpCompetenceMultiple;
extern const TResourceString VlmHttpCompetenceA2NonPrevue;
// The evaluation lists: the user's error of an evaluation that cannot be
// read.
extern const TResourceString VlmHttpEvaluationInexistante;
