#pragma once
// Folders: creating, testing, emptying, deleting, listing, copying, and the
// special folders of the program's data.
//
// Special folders. What Windows keeps in its shell folders lives here under
// one data root, so that an installation keeps all its data in one place:
//   the data root   = the folder given to FixerRacineDonnees, else the
//                     environment variable MK_RACINE_DONNEES, else the
//                     program's folder (DisqueVolumeInformations.h);
//   CSIDL_COMMON_APPDATA                     -> <root>commun/
//   CSIDL_APPDATA, CSIDL_LOCAL_APPDATA       -> <root>utilisateur/
//   CSIDL_PERSONAL, CSIDL_COMMON_DOCUMENTS   -> <root>documents/
//   any other folder                         -> "" (none)
// An installed server is started with its program folder or its data root
// under /var/lib/...; a copy run from a build keeps its data beside itself.
// The folders are answered whether they exist or not; callers create what
// they need below them.
#include <cstdint>
#include <memory>

#include "foundation/ClasseFinalisable.h"
#include "foundation/Methode.h"
#include "platform/Texte.h"

class TStringList;

inline constexpr int32_t CSIDL_PERSONAL = 0x0005;
inline constexpr int32_t CSIDL_APPDATA = 0x001A;
inline constexpr int32_t CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr int32_t CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int32_t CSIDL_COMMON_DOCUMENTS = 0x002E;

// One step per file copied.
using TProgressionCopie = TMethode<void()>;

class TDirectory : public TClasseNonInstanciable {
  MK_CLASSE(TDirectory);

 public:
  // Creates the folder and every missing parent; true when APath is not
  // empty, nothing failed and the folder exists afterwards.
  static bool CreateDirectory(const Chaine& APath);
  // An existing folder (links followed).
  static bool Exists(const Chaine& APath);
  // With ARecursive, first DeleteContent(APath, "*.*"); then removes the
  // folder; true only when both succeeded. A symbolic link to a folder is
  // removed as a link: what it points to is never emptied.
  static bool Delete(const Chaine& APath, bool ARecursive);
  // Deletes the entries of APath matching AFiltre: a folder with Delete
  // (recursive), a file or a link with TFile::Delete. Stops at the first
  // failure and answers false; true when nothing matched or all went.
  static bool DeleteContent(const Chaine& APath, const Chaine& AFiltre);
  // Names (without folder) of the entries of APath matching AMasque, in
  // name order: files always; folders too, except those whose name begins
  // with ".", when UniquementLesFichiers is false. Empty when the folder
  // cannot be read.
  static std::unique_ptr<TStringList> GetFiles(const Chaine& APath, const Chaine& AMasque, bool UniquementLesFichiers);
  // Names of the sub-folders of APath, in name order.
  static std::unique_ptr<TStringList> GetDirectories(const Chaine& APath);
  // Number of files (not folders) in APath.
  static int32_t FilesCount(const Chaine& APath);
  // The same, counting the files of the sub-folders too when ARecursif.
  static int32_t AllFilesCount(const Chaine& APath, bool ARecursif);
  // Copies the files of ADirectory into APath, recursing into sub-folders;
  // a file already there is kept, not overwritten. Folders are created as
  // files go into them, and empty ones too with
  // AAvecRecopieDesRepertoireVide. Symbolic links to folders are not
  // followed. One progress step per file copied. True when every file is
  // there afterwards.
  static bool CopyDirectory(const Chaine& ADirectory, const Chaine& APath, TProgressionCopie AProgression,
                            bool AAvecRecopieDesRepertoireVide);

  // See the table above; with its final separator.
  static Chaine SpecialFolder(int32_t ACSIDL_Folder);
  static Chaine RacineDonnees();
  // An empty text goes back to the environment variable or the program's folder.
  static void FixerRacineDonnees(const Chaine& ARacine);
};
