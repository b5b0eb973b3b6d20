#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/Volumes.h"

namespace VolumesTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/volumestestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }

 private:
  std::string FChemin;
};

}  // namespace

TEST(Volumes, PointDeMontageEstUnAncetreSurLeMemeSysteme) {
  DossierTemporaire dossier;
  const Chaine point = PointDeMontage(dossier.Nom("absent/encore"));
  ASSERT_FALSE(point.empty());
  const std::string natif = VersUtf8(point);
  EXPECT_EQ(std::filesystem::canonical(dossier.Chemin()).string().rfind(natif, 0), 0u);
  EXPECT_EQ(PointDeMontage(u"/"), u"/");
  EXPECT_EQ(PointDeMontage(u""), u"");
}

TEST(Volumes, TypeDesRacines) {
  DossierTemporaire dossier;
  EXPECT_EQ(GetDriveType(dossier.Nom("absent")), DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(GetDriveType(u""), DRIVE_NO_ROOT_DIR);
  // /proc is neither remote nor removable.
  EXPECT_EQ(GetDriveType(u"/proc"), DRIVE_FIXED);
  if (std::filesystem::exists("/dev/shm")) {
    EXPECT_EQ(GetDriveType(u"/dev/shm"), DRIVE_RAMDISK);
  }
}

struct CasSystemeFichiers {
  const char* nom;
  uint32_t magique;
  const char* typeMontage;
  uint32_t type;
};

// Only network file systems are remote drives; every local one, a memory one
// included, is not.
const CasSystemeFichiers kCasSystemesFichiers[] = {
    {"ext4", 0xEF53, "ext4", DRIVE_FIXED},
    {"xfs", 0x58465342, "xfs", DRIVE_FIXED},
    {"btrfs", 0x9123683E, "btrfs", DRIVE_FIXED},
    {"overlay", 0x794C7630, "overlay", DRIVE_FIXED},
    {"squashfs", 0x73717368, "squashfs", DRIVE_FIXED},
    {"tmpfs", 0x01021994, "tmpfs", DRIVE_RAMDISK},
    {"ramfs", 0x858458F6, "ramfs", DRIVE_RAMDISK},
    {"iso9660", 0x9660, "iso9660", DRIVE_CDROM},
    {"udf", 0x15013346, "udf", DRIVE_CDROM},
    {"nfs", 0x6969, "nfs4", DRIVE_REMOTE},
    {"smb", 0x517B, "smbfs", DRIVE_REMOTE},
    {"cifs", 0xFF534D42, "cifs", DRIVE_REMOTE},
    {"smb2", 0xFE534D42, "smb3", DRIVE_REMOTE},
    {"ncp", 0x564C, "ncpfs", DRIVE_REMOTE},
    {"9p", 0x01021997, "9p", DRIVE_REMOTE},
    {"afs", 0x5346414F, "afs", DRIVE_REMOTE},
    {"kafs", 0x6B414653, "afs", DRIVE_REMOTE},
    {"ceph", 0x00C36400, "ceph", DRIVE_REMOTE},
    {"coda", 0x73757245, "coda", DRIVE_REMOTE},
    {"lustre", 0x0BD00BD0, "lustre", DRIVE_REMOTE},
    {"orangefs", 0x20030528, "pvfs2", DRIVE_REMOTE},
    {"gpfs", 0x47504653, "gpfs", DRIVE_REMOTE},
    {"vboxsf", 0x786F4256, "vboxsf", DRIVE_REMOTE},
    {"sshfs", 0x65735546, "fuse.sshfs", DRIVE_REMOTE},
    {"glusterfs", 0x65735546, "fuse.glusterfs", DRIVE_REMOTE},
    {"ceph-fuse", 0x65735546, "fuse.ceph-fuse", DRIVE_REMOTE},
    {"s3fs", 0x65735546, "fuse.s3fs", DRIVE_REMOTE},
    {"rclone", 0x65735546, "fuse.rclone", DRIVE_REMOTE},
    {"fuse sans type connu", 0x65735546, "", DRIVE_REMOTE},
    {"ntfs-3g", 0x65735546, "fuseblk", DRIVE_FIXED},
    {"fuse-overlayfs", 0x65735546, "fuse.fuse-overlayfs", DRIVE_FIXED},
    {"squashfuse", 0x65735546, "fuse.squashfuse", DRIVE_FIXED},
    {"sshfs en préfixe d'un autre", 0x65735546, "fuse.sshfsx", DRIVE_FIXED},
};

TEST(Volumes, TypeDUnSystemeDeFichiers) {
  for (const CasSystemeFichiers& c : kCasSystemesFichiers)
    EXPECT_EQ(TypeLecteurSystemeFichiers(c.magique, c.typeMontage), c.type) << c.nom;
}

TEST(Volumes, SonderRacine) {
  DossierTemporaire dossier;
  int32_t code = -1;
  EXPECT_EQ(SonderRacine(dossier.Nom(), code), TResultatSondage::Vide);
  EXPECT_EQ(code, 0);
  std::ofstream(dossier.Chemin("f")) << "x";
  EXPECT_EQ(SonderRacine(dossier.Nom(), code), TResultatSondage::Entrees);
  EXPECT_EQ(SonderRacine(dossier.Nom("absent"), code), TResultatSondage::Echec);
  EXPECT_EQ(code, ENOENT);
  EXPECT_EQ(SonderRacine(dossier.Nom("f"), code), TResultatSondage::Echec);
  EXPECT_EQ(code, ENOTDIR);
}

}  // namespace VolumesTest
