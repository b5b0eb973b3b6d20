#pragma once
// Incidents met with the settings files (an unreadable parameter file or
// option file put aside or replaced by its backup, a save that failed).
// Each incident is written to the application's event journal (category
// "Analyse"); those met before the journals exist (the option files are
// read first) wait until the application hands them over with
// JournaliserEnAttente. An anomaly (settings lost, or not kept) is also
// written on standard error, as the program's other start errors are, so
// that whoever starts the program sees it. The distinct texts stay listed
// for the administration console (at most kNombreMaxIncidents). Texts
// never hold a password. Main thread only.
#include <cstddef>
#include <vector>

#include "platform/Texte.h"

namespace IncidentsConfiguration {

enum class TypeGravite { Information, Avertissement, Anomalie };

constexpr size_t kNombreMaxIncidents = 100;

void Signaler(const Chaine& ATexte, TypeGravite AGravite = TypeGravite::Avertissement);
// Writes to the event journal the incidents met while it was not there yet.
void JournaliserEnAttente();
std::vector<Chaine> Liste();
void Vider();

}  // namespace IncidentsConfiguration
