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

// ---- Questions without screen and corrections after a load
extern const TResourceString rsDomaineQuestionSansReponse;
// %0:s the question, %1:d the number of rows it is about.
extern const TResourceString rsDomaineQuestionNonPosee;
extern const TResourceString rsDomaineInformation;
extern const TResourceString rsDomaineCorrectionApresChargement;
// %0:s the table's label, %1:d the row's ident, %2:s what was done.
extern const TResourceString rsDomaineLigneCorrectionApresChargement;

// ---- Sanctions
extern const TResourceString rsDomaineDureeDemi;
extern const TResourceString rsDomaineJournee;
extern const TResourceString rsDomaineJour;
extern const TResourceString rsDomaineJours;
extern const TResourceString rsDomaineNuit;
extern const TResourceString rsDomaineNuits;
extern const TResourceString rsDomaineSemaineDuree;
extern const TResourceString rsDomaineSemaines;
extern const TResourceString rsDomaineMois;
extern const TResourceString rsDomaineQuestionDepersonnaliserSanctions;
extern const TResourceString rsDomaineSanctionsDepersonnalisees;
extern const TResourceString rsDomaineJournalSanction;
extern const TResourceString rsDomaineCorrectionDatesSanction;

// ---- Punishments
extern const TResourceString rsDomaineExclusionDeCours;
extern const TResourceString rsDomaineQuestionDepersonnaliserPunitions;
extern const TResourceString rsDomainePunitionsDepersonnalisees;
extern const TResourceString rsDomaineJournalPunition;
extern const TResourceString rsDomaineCorrectionDossierPunition;
extern const TResourceString rsDomaineCorrectionNaturePunition;
extern const TResourceString rsDomaineCorrectionProgrammationPunition;
extern const TResourceString rsDomaineCorrectionDateDemandePunition;
