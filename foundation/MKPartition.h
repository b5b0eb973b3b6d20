#pragma once
// Which kind of drive holds the program's folders: a program run from a
// network share or a removable disc behaves more carefully. Any thread.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

class TMKPartition : public TClasseNonInstanciable {
  MK_CLASSE(TMKPartition);

 public:
  // False for an empty text; otherwise true when the folder is not on a
  // local disk: a network share, an optical disc, a memory file system, or a
  // folder that does not exist.
  static bool EstDisqueDistant(const Chaine& ADossier);
  // 0 for an empty text and for a path that is not on a local disk;
  // otherwise the serial number of its volume (0 when it has none).
  static uint32_t GetVolumeInformation(const Chaine& AChemin);
};
