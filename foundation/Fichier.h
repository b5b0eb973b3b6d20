#pragma once
// Files: deleting, testing, dates and sizes, temporary names. Operations that
// fail answer false (or 0, or an empty text) and leave the system's reason in
// GetLastError() (platform/ErreurSysteme.h).
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TFile : public TClasseNonInstanciable {
  MK_CLASSE(TFile);

 public:
  // Deletes a file or a symbolic link (a link to a folder included, never
  // its target). A read-only file (no write permission bit) is kept.
  static bool Delete(const Chaine& APath);
  // An existing file, not a folder; a symbolic link counts only when its
  // target is a file that can be opened for reading.
  static bool Exists(const Chaine& APath);
  // Local creation time (the birth time when the file system keeps one, else
  // the last write) of the first entry, in name order, matching the path,
  // whose name may hold wildcards; 0 when none matches.
  static TDateTime CreationTime(const Chaine& APath);
  // Local last-write time, found the same way.
  static TDateTime LastWriteTime(const Chaine& APath);
  // Size of the first entry matching the path (wildcards allowed); 0 when none.
  static int64_t GetSize(const Chaine& APath);
  // The path itself when it has a folder part, else its full path against
  // the current folder.
  static Chaine ExpandName(const Chaine& APath);
  // Both files exist, have the same size and the same bytes.
  static bool SameFile(const Chaine& AFichier1, const Chaine& AFichier2);
  // Each of \ / : * ? " < > | and of AExtraIllegal replaced by AReplaceTo.
  static Chaine ReplaceIllegalChars(const Chaine& APath, Char AReplaceTo, const Chaine& AExtraIllegal);
  // Starts with two separators (\\server\share).
  static bool EstCheminUNC(const Chaine& APath);
  // Creates a new empty file with a unique name (APrefixe followed by six
  // random characters) in APathRep, or in the temporary folder when APathRep
  // is empty, and answers its name. With AExtension (".ext" or "ext") the
  // file is deleted again and the name gets that extension. Empty on failure.
  static Chaine NomFichierTemporaire(const Chaine& APathRep, const Chaine& APrefixe, const Chaine& AExtension);
};
