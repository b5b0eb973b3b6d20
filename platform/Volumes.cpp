#include "platform/Volumes.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/CheminsSysteme.h"

namespace {

// File-system magic numbers (statfs f_type).
constexpr uint32_t kNfs = 0x6969, kSmb = 0x517B, kCifs = 0xFF534D42, kSmb2 = 0xFE534D42, kFuse = 0x65735546,
                   k9p = 0x01021997, kAfs = 0x5346414F, kAfsFs = 0x6B414653, kCeph = 0x00C36400, kCoda = 0x73757245,
                   kIso9660 = 0x9660, kUdf = 0x15013346, kTmpfs = 0x01021994, kRamfs = 0x858458F6;

std::string Parent(const std::string& AChemin) {
  const size_t barre = AChemin.find_last_of('/');
  if (barre == std::string::npos || barre == 0) return "/";
  return AChemin.substr(0, barre);
}

struct FermerDossierVolumes {
  void operator()(DIR* ADossier) const { ::closedir(ADossier); }
};

}  // namespace

Chaine PointDeMontage(ChaineVue AChemin) {
  if (AChemin.empty()) return Chaine();
  std::string chemin = CheminNatif(CheminComplet(AChemin));
  while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
  struct stat etat {};
  while (::stat(chemin.c_str(), &etat) != 0 && chemin != "/") chemin = Parent(chemin);
  char reel[PATH_MAX];
  if (::realpath(chemin.c_str(), reel) != nullptr) chemin = reel;
  if (::stat(chemin.c_str(), &etat) != 0) return u"/";
  while (chemin != "/") {
    const std::string parent = Parent(chemin);
    struct stat etatParent {};
    if (::stat(parent.c_str(), &etatParent) != 0 || etatParent.st_dev != etat.st_dev) break;
    chemin = parent;
  }
  return DepuisCheminNatif(chemin);
}

uint32_t GetDriveType(ChaineVue ARacine) {
  struct statfs infos {};
  if (ARacine.empty() || ::statfs(CheminNatif(ARacine).c_str(), &infos) != 0) return DRIVE_NO_ROOT_DIR;
  switch (static_cast<uint32_t>(infos.f_type)) {
    case kNfs:
    case kSmb:
    case kCifs:
    case kSmb2:
    case kFuse:
    case k9p:
    case kAfs:
    case kAfsFs:
    case kCeph:
    case kCoda: return DRIVE_REMOTE;
    case kIso9660:
    case kUdf: return DRIVE_CDROM;
    case kTmpfs:
    case kRamfs: return DRIVE_RAMDISK;
    default: return DRIVE_FIXED;
  }
}

TResultatSondage SonderRacine(ChaineVue ARacine, int32_t& ACode) {
  ACode = 0;
  if (ARacine.empty()) {
    ACode = ENOENT;
    return TResultatSondage::Echec;
  }
  const std::string racine = CheminNatif(ARacine);
  struct statvfs volume {};
  if (::statvfs(racine.c_str(), &volume) != 0) {
    ACode = errno;
    return TResultatSondage::Echec;
  }
  std::unique_ptr<DIR, FermerDossierVolumes> dossier(::opendir(racine.c_str()));
  if (!dossier) {
    ACode = errno;
    return TResultatSondage::Echec;
  }
  errno = 0;
  while (const dirent* entree = ::readdir(dossier.get())) {
    const std::string nom = entree->d_name;
    if (nom != "." && nom != "..") return TResultatSondage::Entrees;
  }
  if (errno != 0) {
    ACode = errno;
    return TResultatSondage::Echec;
  }
  return TResultatSondage::Vide;
}

namespace {

std::string& RacineSysfs() {
  static std::string racine = "/sys";
  return racine;
}

// "1" in the flag file.
bool FlagAmovible(const std::string& ADossier) {
  FILE* fichier = std::fopen((ADossier + "/removable").c_str(), "r");
  if (fichier == nullptr) return false;
  const int c = std::fgetc(fichier);
  std::fclose(fichier);
  return c == '1';
}

}  // namespace

void FixerRacineSysfs(const Chaine& ARacine) { RacineSysfs() = ARacine.empty() ? "/sys" : CheminNatif(ARacine); }

bool EstSurDisqueAmovible(ChaineVue AChemin) {
  if (AChemin.empty()) return false;
  std::string chemin = CheminNatif(CheminComplet(AChemin));
  struct stat etat {};
  while (::stat(chemin.c_str(), &etat) != 0 && chemin != "/") chemin = Parent(chemin);
  if (::stat(chemin.c_str(), &etat) != 0) return false;
  // /sys/dev/block/<major>:<minor> leads to the device's folder; a
  // partition's folder sits inside its disk's.
  const std::string dev = RacineSysfs() + "/dev/block/" + std::to_string(major(etat.st_dev)) + ":" +
                          std::to_string(minor(etat.st_dev));
  char resolu[PATH_MAX];
  if (::realpath(dev.c_str(), resolu) == nullptr) return false;
  const std::string dossier = resolu;
  return FlagAmovible(dossier) || FlagAmovible(Parent(dossier));
}
