#include "shell/IncidentsConfiguration.h"

#include "foundation/Trace.h"

namespace IncidentsConfiguration {

namespace {

std::vector<Chaine>& Incidents() {
  static std::vector<Chaine> incidents;
  return incidents;
}

}  // namespace

void Signaler(const Chaine& ATexte) {
  Incidents().push_back(ATexte);
  // A trace that cannot be written must not stop the program from starting.
  try {
    if (TCustomTraceur* traceur = TraceurParDefaut()) traceur->TracerChaine(ATexte);
  } catch (...) {
  }
}

std::vector<Chaine> Liste() { return Incidents(); }

void Vider() { Incidents().clear(); }

}  // namespace IncidentsConfiguration
