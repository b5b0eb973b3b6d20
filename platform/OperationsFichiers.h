#pragma once
// Changing files and folders. Each operation answers false on failure and
// leaves the system's reason in GetLastError().
#include <cstddef>
#include <cstdint>
#include <functional>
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
// new content: the bytes go to a temporary file beside it (its name followed
// by ".tmp" and six random characters), which is flushed to disk and renamed
// over the file; the folder is flushed after. A failure before the rename
// leaves the file as it was and removes the temporary.
// The new file keeps the mode of the one it replaces (0644 when new), or gets
// 0600 when APrive.
bool EcrireFichierAtomique(ChaineVue AChemin, const std::vector<uint8_t>& AOctets);
bool EcrireFichierAtomique(ChaineVue AChemin, std::string_view AOctets, bool APrive);

// The steps of an atomic write that reach the disk, in their order.
enum class TypeEtapeEcritureAtomique : uint8_t {
  Creation,                // the temporary file beside the file
  Ecriture,                // one piece (at most kTailleMorceauEcritureAtomique bytes)
  Synchronisation,         // the temporary's bytes flushed to the disk, and it is closed
  Renommage,               // what AvantRenommage does, then the temporary takes the file's name
  SynchronisationDossier,  // the folder flushed: the new name outlives a crash
};
inline constexpr size_t kTailleMorceauEcritureAtomique = 64 * 1024;

// The choices of one atomic write and what came of it.
struct TEcritureAtomique {
  // 0600 rather than the mode of the file replaced.
  bool Prive = false;
  // Given the temporary's descriptor (open for reading and writing, at the
  // end of its bytes, which are on the disk) just before the rename: what the
  // new file must have before anyone can open it under its name (a lock
  // taken on a duplicate of the descriptor). An answer false abandons the
  // write, errno saying why.
  std::function<bool(int ADescripteur)> AvantRenommage;

  // Set by the write: the file now holds the new bytes. True also when the
  // answer is false because only the folder's flush failed after the rename:
  // the new bytes are in place, but a crash of the machine may still bring
  // the old ones back.
  bool Remplace = false;
  // The step that failed, when the answer is false.
  TypeEtapeEcritureAtomique EtapeEnEchec = TypeEtapeEcritureAtomique::Creation;
};
bool EcrireFichierAtomique(ChaineVue AChemin, std::string_view AOctets, TEcritureAtomique& AEcriture);

// A fault put into the atomic writes by a test, to show what a failed write
// leaves behind: asked before each step, it answers 0 to let the step run or
// the errno the step fails with (a piece written that way puts half its bytes
// on the disk first, as a disk that fills up does). Nil, the default: no
// fault. For tests only: every atomic write of the process sees it.
using TPanneEcritureAtomique = int (*)(TypeEtapeEcritureAtomique AEtape);
// Installs APanne (nil: none); answers the one it replaces.
TPanneEcritureAtomique InstallerPanneEcritureAtomique(TPanneEcritureAtomique APanne);
