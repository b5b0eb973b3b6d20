#include "platform/UnitesSystemd.h"

#include <errno.h>
#include <sys/stat.h>

#include "platform/ErreurSysteme.h"
#include "platform/OperationsFichiers.h"

bool EcrireFichierUnite(ChaineVue AChemin, const std::vector<uint8_t>& AOctets) {
  const std::string chemin = VersUtf8(AChemin);
  const size_t separateur = chemin.rfind('/');
  const std::string dossier = separateur == std::string::npos ? std::string(".") : chemin.substr(0, separateur + 1);
  struct stat etat {};
  if (::stat(dossier.c_str(), &etat) != 0) {
    SetLastError(errno);
    return false;
  }
  if (!S_ISDIR(etat.st_mode)) {
    SetLastError(ENOTDIR);
    return false;
  }
  if (!EcrireFichierAtomique(AChemin, AOctets)) return false;
  // A file that was already there keeps its mode through the atomic write.
  if (::chmod(chemin.c_str(), 0644) != 0) {
    SetLastError(errno);
    return false;
  }
  return true;
}
