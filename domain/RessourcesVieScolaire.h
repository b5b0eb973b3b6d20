#pragma once
// The texts of the domain layer's school life: infirmary visits,
// internships and their masters, files, punishments, sanctions and their
// durations, and the journal lines of the corrections made after a load.
// Keys "domaine.<Name>".
#include "platform/Ressources.h"

// ---- Durations of the day
extern const TResourceString rsDomaineSuffixeHeures;   // "1h05"
extern const TResourceString rsDomaineSuffixeMinutes;  // "40min"

// ---- Infirmary visits
extern const TResourceString rsDomainePassageLe;
extern const TResourceString rsDomaineDe;
extern const TResourceString rsDomaineA;
extern const TResourceString rsDomaineDureeInconnue;
extern const TResourceString rsDomaineInterventionBreve;
extern const TResourceString rsDomaineInterventionProlongee;
extern const TResourceString rsDomaineInterventionTemporaire;
extern const TResourceString rsDomaineIssueHospitalisation;
extern const TResourceString rsDomaineIssueRetourClasse;
extern const TResourceString rsDomaineIssueRetourDomicile;

// ---- Internships
extern const TResourceString rsDomaineInterrompuLe;
extern const TResourceString rsDomaineSans;
extern const TResourceString rsDomaineStagePrevu;
extern const TResourceString rsDomaineStageEnCours;
extern const TResourceString rsDomaineStageInterrompu;
extern const TResourceString rsDomaineStageTermine;
// What a masked login or password shows.
extern const TResourceString rsDomaineMasque;

// ---- Files
extern const TResourceString rsDomaineCategorieComportement;
extern const TResourceString rsDomaineCategorieSante;
extern const TResourceString rsDomaineCategorieSocial;
extern const TResourceString rsDomaineCategorieDivers;

// ---- Corrections after a load
extern const TResourceString rsDomaineJournalDossier;
extern const TResourceString rsDomaineRaisonDossierEnDouble;
