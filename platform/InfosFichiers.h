#pragma once
// What the system knows of a file or folder: existence, kind, size, dates.
// Dates are local times (TDateTime); the creation date is the birth time when
// the file system keeps one, else the last write. Failures answer false and
// leave the system's reason in GetLastError().
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Texte.h"

struct TInfosEntree {
  bool EstRepertoire = false;
  bool EstLienSymbolique = false;
  // No write permission for anyone: the system's form of a read-only file.
  bool LectureSeule = false;
  int64_t Taille = 0;
  TDateTime Creation = 0;
  TDateTime DerniereEcriture = 0;
};

// With ASuivreLiens, a symbolic link describes its target (EstLienSymbolique
// is then false); without, the link itself.
bool LireInfosEntree(ChaineVue AChemin, TInfosEntree& AInfos, bool ASuivreLiens = true);
// True when the file can be opened for reading now.
bool PeutOuvrirEnLecture(ChaineVue AChemin);
// The local date and time of a system time (seconds and nanoseconds since 1970).
TDateTime DateLocaleDepuisSysteme(int64_t ASecondes, int64_t ANanosecondes);
