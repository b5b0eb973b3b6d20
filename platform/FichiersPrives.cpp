#include "platform/FichiersPrives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"

namespace {

bool EstRepertoire(const std::string& AChemin) {
  struct stat etat {};
  return ::stat(AChemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
}

}  // namespace

bool CreerRepertoiresPrives(ChaineVue AChemin) {
  std::string chemin = CheminNatif(AChemin);
  while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
  if (chemin.empty()) {
    SetLastError(ENOENT);
    return false;
  }
  if (EstRepertoire(chemin)) return true;
  // Each prefix ending before a separator is a parent, created in order.
  for (size_t fin = chemin.find('/', 1); ; fin = chemin.find('/', fin + 1)) {
    const std::string partie = chemin.substr(0, fin);
    if (!EstRepertoire(partie) && ::mkdir(partie.c_str(), 0700) != 0 && errno != EEXIST) {
      SetLastError(errno);
      return false;
    }
    if (fin == std::string::npos) break;
  }
  if (!EstRepertoire(chemin)) {
    SetLastError(ENOTDIR);
    return false;
  }
  return true;
}

bool CreerFichierPrive(ChaineVue AChemin) {
  const std::string chemin = CheminNatif(AChemin);
  const int descripteur = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descripteur >= 0) {
    ::close(descripteur);
    return true;
  }
  if (errno == EEXIST) return true;
  SetLastError(errno);
  return false;
}
