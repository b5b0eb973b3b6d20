#include "platform/ThreadsProcessus.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

uint32_t IdentifiantThreadCourant() { return static_cast<uint32_t>(::gettid()); }

std::vector<uint32_t> ListerThreadsDuProcessus() {
  std::vector<uint32_t> identifiants;
  DIR* repertoire = ::opendir("/proc/self/task");
  if (repertoire == nullptr) return identifiants;
  while (const dirent* entree = ::readdir(repertoire)) {
    char* fin = nullptr;
    const unsigned long identifiant = std::strtoul(entree->d_name, &fin, 10);
    if (fin != entree->d_name && *fin == '\0') identifiants.push_back(static_cast<uint32_t>(identifiant));
  }
  ::closedir(repertoire);
  std::sort(identifiants.begin(), identifiants.end());
  return identifiants;
}
