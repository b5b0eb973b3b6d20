#pragma once
// Volumes: the file systems mounted on this machine stand where Windows has
// drives. A path's "drive" is the folder where the file system holding it is
// mounted; its type and state come from statfs/statvfs.
#include <cstdint>
#include <string_view>

#include "platform/Texte.h"

// The system's drive types, with their Windows values.
enum : uint32_t {
  DRIVE_UNKNOWN = 0,
  DRIVE_NO_ROOT_DIR = 1,
  DRIVE_REMOVABLE = 2,
  DRIVE_FIXED = 3,
  DRIVE_REMOTE = 4,
  DRIVE_CDROM = 5,
  DRIVE_RAMDISK = 6,
};

// Where the file system holding AChemin is mounted ("/" separators, no final
// separator except for "/"), found from the nearest existing folder of the
// path (relative paths from the current folder); empty when the path is empty.
Chaine PointDeMontage(ChaineVue AChemin);

// The drive type of the volume holding ARacine: DRIVE_NO_ROOT_DIR when the
// folder does not exist, else the type its file system gives
// (TypeLecteurSystemeFichiers), a FUSE file system told apart by the type
// the mount table gives it.
uint32_t GetDriveType(ChaineVue ARacine);

// The drive type of a file system from its statfs magic number (f_type):
// DRIVE_REMOTE for the network file systems (NFS, CIFS/SMB, NCP, AFS, Ceph,
// Coda, 9P, Lustre, OrangeFS, GPFS, VirtualBox shared folders); DRIVE_CDROM
// for ISO 9660 and UDF; DRIVE_RAMDISK for tmpfs and ramfs; DRIVE_FIXED
// otherwise. A FUSE file system is DRIVE_REMOTE when the type of its mount
// ("fuse.sshfs": ATypeMontage, from the mount table) names a network one
// (sshfs, GlusterFS, ceph-fuse, s3fs, rclone, ...) or is unknown (empty), and
// DRIVE_FIXED when it names any other (fuseblk, fuse-overlayfs, ...).
uint32_t TypeLecteurSystemeFichiers(uint32_t AMagique, std::string_view ATypeMontage);

enum class TResultatSondage : uint8_t { Entrees, Vide, Echec };
// Probes a volume's root folder: asks statvfs (a dead network mount fails
// there), then looks for a first entry other than "." and "..". On Echec,
// ACode is the system's reason (errno), else 0.
TResultatSondage SonderRacine(ChaineVue ARacine, int32_t& ACode);

// Whether the file system holding AChemin (its nearest existing folder) lives
// on a removable block device: the "removable" flag that the kernel shows in
// /sys/block/<device>/removable, read for the device itself or, for a
// partition, for the disk that holds it. False when the path is on no block
// device (tmpfs, network) or the flag cannot be read.
bool EstSurDisqueAmovible(ChaineVue AChemin);
// The folder that stands for /sys (tests point it at a tree of their own);
// empty: /sys.
void FixerRacineSysfs(const Chaine& ARacine);
