#pragma once
// The texts of the construction of the yearly history of averages: its wait
// screen, and the journal lines of its failures and of the lines merged
// beyond what a weight can carry. Keys "domaine.<Name>".
#include "platform/Ressources.h"

extern const TResourceString rsDomaineImportAnneeDerniere;       // the wait screen's text
extern const TResourceString rsDomaineHistoriqueEchecs;          // the gathered failures' title
extern const TResourceString rsDomaineHistoriqueEchecSuppression;  // the year's rows could not all go
extern const TResourceString rsDomaineHistoriqueEchecEnregistrement;  // %s pupil ident, %s subject ident
extern const TResourceString rsDomaineHistoriquePoidsLimite;     // a line merged beyond 255 results
extern const TResourceString rsDomaineHistoriqueLignePoids;      // its detail
