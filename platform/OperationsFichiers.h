#pragma once
// Changing files and folders. Each operation answers false on failure and
// leaves the system's reason in GetLastError().
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Texte.h"

// Removes a file or a symbolic link (never a folder). A file that nobody may
// write (no write permission bit) is read-only and is kept (EACCES), as the
// program expects of read-only files.
bool SupprimerFichier(ChaineVue AChemin);
// Creates one folder (EEXIST when it is there).
bool CreerRepertoire(ChaineVue AChemin);
// Creates the folder and every missing parent; true when it exists after.
bool CreerRepertoires(ChaineVue AChemin);
// Removes an empty folder.
bool SupprimerRepertoire(ChaineVue AChemin);
// Copies the bytes, the permissions and the last-write time of a file. With
// AEchouerSiExiste an existing destination is left alone (EEXIST); otherwise
// it is replaced. A failed copy leaves no partial destination behind.
bool CopierFichier(ChaineVue ASource, ChaineVue ADestination, bool AEchouerSiExiste);
// The same copy to a destination that must not exist (EEXIST; never
// replaced), flushed to disk with its folder before the answer: once true,
// the copy outlives a crash of the program or of the machine.
bool CopierFichierDurable(ChaineVue ASource, ChaineVue ADestination);
// Creates a new empty file APrefixe + six random characters in ARepertoire
// and gives its full name.
bool CreerFichierUnique(ChaineVue ARepertoire, ChaineVue APrefixe, Chaine& ANom);
// Replaces the file's content so that a crash leaves either the old or the
// new content: the bytes go to a temporary file beside it, which is flushed
// to disk and renamed over the file; the folder is flushed after.
// The new file keeps the mode of the one it replaces (0644 when new), or gets
// 0600 when APrive.
bool EcrireFichierAtomique(ChaineVue AChemin, const std::vector<uint8_t>& AOctets);
bool EcrireFichierAtomique(ChaineVue AChemin, std::string_view AOctets, bool APrive);
