#pragma once
// Files below a root folder, reached without ever following a symbolic link
// beneath it: each folder of a relative name is opened from its parent's
// descriptor with O_NOFOLLOW, and the last name is created, opened, renamed
// or removed relative to its folder's descriptor, so that a link found under
// the root (planted by hand, by another process, or named by a stored path)
// never leads a write, a rename, a removal or the purge outside the root.
// The root itself comes from the configuration and is trusted as it is.
//
// Relative names use "/" or "\"; empty parts and "." are skipped. A name
// that NomAdmis refuses is refused by every operation (EINVAL). Each
// operation answers false on failure with the system's reason in
// GetLastError(). One thread at a time per root.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Texte.h"

namespace FichiersSousRacine {

// Not empty, not rooted (a separator or a drive first), no ".." part, no NUL
// or other control character (below 32, or 127).
bool NomAdmis(ChaineVue ANom);

// Creates the root when missing (with its parents), then, beneath it, every
// folder of ANom's folder part that is missing. On failure ARepertoire
// names the folder that could not be made or opened (ELOOP or ENOTDIR for a
// link or a file in the way).
bool CreerRepertoiresDuFichier(ChaineVue ARacine, ChaineVue ANom, Chaine& ARepertoire);

// The bytes as the file's whole content: created, or truncated when it
// exists; with ANouveau an existing file is left alone (EEXIST). Its folder
// must exist. A link in the file's place is refused (ELOOP).
bool EcrireFichier(ChaineVue ARacine, ChaineVue ANom, const void* AOctets, size_t ATaille, bool ANouveau = false);

// The whole content of a regular file (a link refused).
bool LireFichier(ChaineVue ARacine, ChaineVue ANom, std::vector<uint8_t>& AOctets);

// Something (a file, a folder or a link, not followed) has the name.
bool Existe(ChaineVue ARacine, ChaineVue ANom);

// Moves an entry to another name below the same root; no folder is created
// and an existing target is never replaced (EEXIST).
bool Renommer(ChaineVue ARacine, ChaineVue AAncien, ChaineVue ANouveau);

// Removes a file or a link itself (a folder: EISDIR).
bool Supprimer(ChaineVue ARacine, ChaineVue ANom);

// The names of the regular files directly in ARacine, in name order (links
// and folders left out).
bool ListerFichiers(ChaineVue ARacine, std::vector<Chaine>& ANoms);

// Walks the whole tree under ARacine: each file or link whose path relative
// to the root, its parts joined by "\", AGarder refuses is removed; each
// subfolder is walked first, then removed when nothing is left in it. Links
// are never followed: a link to a folder is an entry like a file. The root
// stays. Failures are passed over.
void Purger(ChaineVue ARacine, const std::function<bool(const Chaine&)>& AGarder);

// Removes everything under ARacine (links themselves, never what they point
// to); the root stays. False when something could not be removed.
bool Vider(ChaineVue ARacine);

}  // namespace FichiersSousRacine
