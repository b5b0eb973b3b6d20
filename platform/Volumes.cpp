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
#include <sstream>
#include <string>
#include <string_view>

#include "platform/CheminsSysteme.h"

namespace {

// File-system magic numbers (statfs f_type).
constexpr uint32_t kNfs = 0x6969, kSmb = 0x517B, kCifs = 0xFF534D42, kSmb2 = 0xFE534D42, kNcp = 0x564C,
                   kFuse = 0x65735546, k9p = 0x01021997, kAfs = 0x5346414F, kAfsFs = 0x6B414653, kCeph = 0x00C36400,
                   kCoda = 0x73757245, kLustre = 0x0BD00BD0, kOrangeFs = 0x20030528, kGpfs = 0x47504653,
                   kVboxSf = 0x786F4256, kIso9660 = 0x9660, kUdf = 0x15013346, kTmpfs = 0x01021994, kRamfs = 0x858458F6;

// The FUSE file systems that reach another machine, by the subtype of their
// mount ("fuse.<subtype>").
constexpr std::string_view kFuseReseau[] = {
    "sshfs",     "glusterfs", "ceph-fuse",  "s3fs",     "rclone",    "gcsfuse", "goofys",     "blobfuse",
    "blobfuse2", "curlftpfs", "davfs",      "smbnetfs", "afpfs",     "juicefs", "mfs",        "moosefs",
    "lizardfs",  "seaweedfs", "gvfsd-fuse", "fuse-nfs", "onedriver", "cephfs",  "sshfs-fuse", "httpdirfs"};

// The mount type that /proc/self/mountinfo gives the mount at
// APointDeMontage (the last one mounted there); empty when it gives none.
std::string TypeDuMontage(const std::string& APointDeMontage) {
  FILE* table = std::fopen("/proc/self/mountinfo", "r");
  if (table == nullptr) return std::string();
  std::string type;
  char* ligne = nullptr;
  size_t capacite = 0;
  while (::getline(&ligne, &capacite, table) > 0) {
    // "<id> <parent> <maj:min> <root> <mount point> <options> [optional...] - <type> <source> <options>"
    std::istringstream champs(ligne);
    std::string champ, point;
    for (int i = 0; i < 5 && champs >> champ; ++i)
      if (i == 4) point = champ;
    std::string typeLigne;
    while (champs >> champ)
      if (champ == "-") {
        champs >> typeLigne;
        break;
      }
    // Blanks and backslashes of a mount point are written in octal (\040).
    std::string decode;
    for (size_t i = 0; i < point.size(); ++i) {
      if (point[i] == '\\' && i + 3 < point.size() &&
          point.substr(i + 1, 3).find_first_not_of("01234567") == std::string::npos) {
        decode.push_back(static_cast<char>(std::stoi(point.substr(i + 1, 3), nullptr, 8)));
        i += 3;
        continue;
      }
      decode.push_back(point[i]);
    }
    if (decode == APointDeMontage && !typeLigne.empty()) type = typeLigne;
  }
  std::free(ligne);
  std::fclose(table);
  return type;
}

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
  const auto magique = static_cast<uint32_t>(infos.f_type);
  std::string type;
  if (magique == kFuse) type = TypeDuMontage(CheminNatif(PointDeMontage(ARacine)));
  return TypeLecteurSystemeFichiers(magique, type);
}

uint32_t TypeLecteurSystemeFichiers(uint32_t AMagique, std::string_view ATypeMontage) {
  switch (AMagique) {
    case kNfs:
    case kSmb:
    case kCifs:
    case kSmb2:
    case kNcp:
    case k9p:
    case kAfs:
    case kAfsFs:
    case kCeph:
    case kCoda:
    case kLustre:
    case kOrangeFs:
    case kGpfs:
    case kVboxSf: return DRIVE_REMOTE;
    case kFuse: {
      // Without its mount's type a FUSE file system may be anything: taken
      // as remote, the careful side.
      if (ATypeMontage.empty()) return DRIVE_REMOTE;
      constexpr std::string_view prefixe = "fuse.";
      if (ATypeMontage.substr(0, prefixe.size()) != prefixe) return DRIVE_FIXED;
      const std::string_view sousType = ATypeMontage.substr(prefixe.size());
      for (const std::string_view reseau : kFuseReseau)
        if (sousType == reseau) return DRIVE_REMOTE;
      return DRIVE_FIXED;
    }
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
