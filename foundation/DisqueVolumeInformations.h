#pragma once
// The program's folder, and whether the drive that holds a path is usable.
//
// The program's folder is, in this order of preference: the folder given to
// FixerRepertoireApplication (the shell passes the command line's choice), the
// environment variable MK_DOSSIER_PROGRAMME, or the folder of the running
// executable. It is computed on first use and kept until the program ends.
//
// Drives: this system has no drive letters; the "drive" of a path is the
// folder where the file system holding it is mounted. Its status comes from
// a probe of that folder (statvfs, then its first entry), its type from
// statfs: a network file system (NFS, CIFS/SMB, FUSE such as sshfs) is remote.
// Probing never raises.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/Texte.h"

namespace DisqueVolumeInformations {

// With its final separator ("/").
Chaine RepertoireApplication();
// An empty text goes back to the environment variable or the executable.
void FixerRepertoireApplication(const Chaine& ARepertoire);

}  // namespace DisqueVolumeInformations

enum class EDiskStatus : uint8_t {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable,
};

class TDisqueInfos : public TObject {
  MK_CLASSE(TDisqueInfos);

 public:
  // Keeps the drive part of the path (its mount folder).
  explicit TDisqueInfos(const Chaine& AStrLecteurOrPath);

  const Chaine& StrLecteur() const { return FStrLecteur; }

  EDiskStatus GetStatutDisque() const;
  EDiskStatus GetStatutDisque(Chaine& AMessage) const;
  // AMessage null: no message asked for. When the probe failed, the message
  // is the status's text when it has one, else the system's text for the
  // failure, followed by " (<drive root>)"; otherwise it is empty. With
  // AEstUnLecteur false, the drive part of AStrLecteur is taken first.
  static EDiskStatus GetStatutDisque(const Chaine& AStrLecteur, Chaine* AMessage, bool AEstUnLecteur);

  // The system's drive type (DRIVE_FIXED, DRIVE_REMOTE, ... of
  // platform/Volumes.h) of the drive's root.
  uint32_t GetTypeDisque() const;
  static uint32_t GetTypeDisque(const Chaine& AStrLecteur, bool AEstUnLecteur);

  // True for DS_Success, DS_FileNotFound, DS_DiskHasFiles, DS_DiskIsEmpty and
  // DS_DiskIsFull; the message is produced as above in every case.
  bool LeDisqueEstPret() const;
  bool LeDisqueEstPret(Chaine& AMessage) const;
  static bool LeDisqueEstPret(const Chaine& AStrLecteur, Chaine* AMessage, bool AEstUnLecteur);

  // The drive part of a path: the folder where its file system is mounted.
  static Chaine LecteurDuChemin(const Chaine& AChemin);
  // The status of a probe's system error (errno).
  static EDiskStatus StatutDeLErreur(int32_t ACode);

 private:
  Chaine FStrLecteur;
};
