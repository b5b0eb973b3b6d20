#pragma once
// The description of the volume that holds a path, as Windows gives it for
// a drive: its drive type, the name of its file system and the file-system
// flags. Here the volume is the file system mounted where the path lies;
// its name is the kind the mount table gives ("ext4", "nfs4", ...). Never
// raises: what cannot be found is 0 or empty. Any thread.
#include <cstdint>

#include "platform/Texte.h"

// The Windows file-system flags that this system can answer.
inline constexpr uint32_t FILE_CASE_SENSITIVE_SEARCH = 0x00000001;
inline constexpr uint32_t FILE_CASE_PRESERVED_NAMES = 0x00000002;
inline constexpr uint32_t FILE_READ_ONLY_VOLUME = 0x00080000;

struct TInformationsVolume {
  uint32_t TypeLecteur = 0;  // DRIVE_... of platform/Volumes.h
  Chaine NomSystemeFichiers;
  uint32_t DrapeauxSystemeFichiers = 0;
};

TInformationsVolume InformationsVolume(ChaineVue AChemin);
