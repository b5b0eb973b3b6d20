#pragma once
// The texts of the domain layer's courses and absences: the words of the
// dates and hours of an absence, of meal absences, the warnings of the
// nearest school day, and the journal of the corrections made to absences
// after a load. Keys "domaine.absences.<Name>".
#include "platform/Ressources.h"

// ---- Dates and hours of an absence
extern const TResourceString rsAbsenceDu;
extern const TResourceString rsAbsenceA;
extern const TResourceString rsAbsenceAu;
extern const TResourceString rsAbsenceLe;
extern const TResourceString rsAbsenceDe;
extern const TResourceString rsAbsenceDepuis;

// ---- Meal absences
extern const TResourceString rsAbsenceRepasMidi;
extern const TResourceString rsAbsenceRepasSoir;

// ---- Nearest school day
extern const TResourceString rsJourOuvreLe;
extern const TResourceString rsJourOuvreFerie;
extern const TResourceString rsJourOuvreNonOuvre;
extern const TResourceString rsJourOuvreHorsAnnee;

// ---- Corrections after a load
extern const TResourceString rsAbsenceJournalTable;
extern const TResourceString rsAbsenceRaisonChevauchement;
extern const TResourceString rsAbsenceFermetureApresChargement;
// %0:d the absence's ident, %1:d the place it is closed at.
extern const TResourceString rsAbsenceLigneFermeture;
