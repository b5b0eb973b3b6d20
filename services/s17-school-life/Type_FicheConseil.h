#pragma once
// The sheet of a council session: what each participant of the councils is
// doing at each place of the session, built to diagnose where a council can
// go (other councils, unavailabilities, hindering courses).
#include <cstdint>

#include "services/interfaces/Types_ServiceTrv_ConseilDeClasse.h"
#include "tables/reference/Type_GenreRessource.h"
#include "tables/teaching/Type_GenreConvocationConseil.h"

class TBaseXi;

// True when the constraints meet the teacher's diagnostic at the council's place.
bool DiagnosticProfesseurDansConseil(TBaseXi* ABase, TypeGenreRessource AGenre, uint32_t AProfesseur,
                                     TypeDiagnosticsConseil AContraintes, uint32_t AConseil, bool AObligatoire);
// The same for a staff member convoked as president or other staff.
bool DiagnosticPersonnelDansConseil(TBaseXi* ABase, TypeGenreConvocationConseil AGenre, uint32_t APersonnel,
                                    TypeDiagnosticsConseil AContraintes, uint32_t AConseil);
