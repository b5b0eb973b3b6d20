#pragma once
// The photo-folder provider of the simulated main server (--photos
// <dossier>): the photos service it offers among the program's local
// services keeps the pupils' photos in that folder ("<ident>.jpg"), the
// teachers' in its sub-folder "professeurs" and the staff's in
// "personnels", whatever base asks. Registered in the program-wide registry
// for the server's life. Main thread only.
#include <string>

namespace PhotosSimulees {

// Registers the provider over ADossier.
void Fournir(const std::string& ADossier);
// Takes it back.
void Retirer();

}  // namespace PhotosSimulees
