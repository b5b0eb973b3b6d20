#pragma once
// Incidents met with the settings files (an unreadable parameter file or
// option file put aside, a save that failed). The journals are built in a
// later layer; until they take these lines over, each incident is kept in
// this program-wide list and written as a line of the default traceur.
// Texts never hold a password. Main thread only.
#include <vector>

#include "platform/Texte.h"

namespace IncidentsConfiguration {

void Signaler(const Chaine& ATexte);
std::vector<Chaine> Liste();
void Vider();

}  // namespace IncidentsConfiguration
