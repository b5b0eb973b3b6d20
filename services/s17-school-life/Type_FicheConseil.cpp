#include "services/s17-school-life/Type_FicheConseil.h"

bool DiagnosticProfesseurDansConseil(TBaseXi*, TypeGenreRessource, uint32_t, TypeDiagnosticsConseil, uint32_t, bool) {
  return false;
}

bool DiagnosticPersonnelDansConseil(TBaseXi*, TypeGenreConvocationConseil, uint32_t, TypeDiagnosticsConseil, uint32_t) {
  return false;
}
