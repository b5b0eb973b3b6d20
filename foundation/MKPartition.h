#pragma once
// Which kind of drive holds the program's folders: a program run from a
// network share behaves more carefully. Any thread.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

class TMKPartition : public TClasseNonInstanciable {
  MK_CLASSE(TMKPartition);

 public:
  // False for an empty text; otherwise true when the folder is on a network
  // file system (NFS, SMB, sshfs, ...: GetDriveType's DRIVE_REMOTE), or does
  // not exist. Every local file system, a memory one (tmpfs) or an optical
  // disc included, is no remote drive.
  static bool EstDisqueDistant(const Chaine& ADossier);
  // 0 for an empty text and for a path that is not on a local disk;
  // otherwise the serial number of its volume (0 when it has none).
  static uint32_t GetVolumeInformation(const Chaine& AChemin);
};
