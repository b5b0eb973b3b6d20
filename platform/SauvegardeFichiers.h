#pragma once
// Saving settings files so that nothing is lost: a crash during a save leaves
// either the old or the new content, and a file the program could not read
// is put aside for an administrator instead of being destroyed. Files that
// hold credentials are readable by the program's own user only.
#include <cstdint>
#include <string_view>

#include "platform/Texte.h"

// Replaces the file's content atomically (temporary file beside it, flushed,
// renamed over it, folder flushed). The file gets the mode 0600 when
// APrive, else it keeps the mode of the file it replaces (0644 when new).
// False on failure, with the reason in GetLastError(); the old content is
// then untouched.
bool EcrireFichierSur(ChaineVue AChemin, std::string_view AOctets, bool APrive);
// The same save, keeping the content it replaces under ASecours: the
// current file is hard-linked to a temporary name beside ASecours, which is
// renamed over ASecours, before the new content is renamed in. At every
// instant the file and ASecours each hold a whole content. Without a
// current file ASecours is left as it is; where the file system has no hard
// links the current file is copied. False when either step failed, with the
// reason in GetLastError(); the file is then untouched.
bool EcrireFichierEnGardantLePrecedent(ChaineVue AChemin, std::string_view AOctets, bool APrive,
                                       ChaineVue ASecours);
// Renames AChemin to AChemin + ".illisible", or ".illisible.2", ".illisible.3"
// and so on when that name is taken, and gives the new name. False when the
// rename failed (the file is then where it was).
bool MettreFichierDeCote(ChaineVue AChemin, Chaine& ANouveauNom);
