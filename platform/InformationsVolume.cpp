#include "platform/InformationsVolume.h"

#include <sys/statvfs.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/Volumes.h"

TInformationsVolume InformationsVolume(ChaineVue AChemin) {
  TInformationsVolume infos;
  const Chaine racine = PointDeMontage(AChemin);
  if (racine.empty()) return infos;
  infos.TypeLecteur = GetDriveType(racine);
  const std::string racineUtf8 = VersUtf8(racine);
  // The last mount at that folder is the one in effect.
  std::ifstream montages("/proc/self/mounts");
  std::string ligne;
  while (std::getline(montages, ligne)) {
    std::istringstream champs(ligne);
    std::string source, point, type;
    if (champs >> source >> point >> type && point == racineUtf8) infos.NomSystemeFichiers = DepuisUtf8(type);
  }
  struct statvfs etat {};
  if (statvfs(racineUtf8.c_str(), &etat) == 0) {
    infos.DrapeauxSystemeFichiers = FILE_CASE_SENSITIVE_SEARCH | FILE_CASE_PRESERVED_NAMES;
    if ((etat.f_flag & ST_RDONLY) != 0) infos.DrapeauxSystemeFichiers |= FILE_READ_ONLY_VOLUME;
  }
  return infos;
}
