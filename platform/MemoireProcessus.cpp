#include "platform/MemoireProcessus.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/ErreurSysteme.h"
#include "platform/Exceptions.h"

namespace {

// The kernel's summary of the process's mappings, one "Name:  N kB" a line.
constexpr const char* kResumeMappings = "/proc/self/smaps_rollup";

}  // namespace

uint64_t TMemory::ProcessMemory() {
  std::FILE* fichier = std::fopen(kResumeMappings, "r");
  if (fichier == nullptr) throw EOSError(SysErrorMessage(errno));
  uint64_t kio = 0;
  bool lu = false;
  char ligne[256];
  while (std::fgets(ligne, sizeof ligne, fichier) != nullptr) {
    unsigned long long valeur = 0;
    char nom[64];
    if (std::sscanf(ligne, "%63[^:]: %llu kB", nom, &valeur) != 2) continue;
    if (std::strcmp(nom, "Private_Clean") == 0 || std::strcmp(nom, "Private_Dirty") == 0 ||
        std::strcmp(nom, "Swap") == 0) {
      kio += valeur;
      lu = true;
    }
  }
  const bool erreur = std::ferror(fichier) != 0;
  std::fclose(fichier);
  if (erreur || !lu) throw EOSError(SysErrorMessage(erreur ? EIO : ENODATA));
  return kio * 1024;
}
