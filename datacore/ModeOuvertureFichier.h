#pragma once
// The modes in which a base opens its files. Sharing maps to advisory locks
// on the platform: a mode that lets others read only takes a shared lock for
// readers and an exclusive one for writers, an exclusive mode an exclusive
// lock (see TFichierReseau).
//   value  mode                          access      others may
//   0      GOF_Aucun                     read        read
//   1      GOF_LectureSeule              read        read and write
//   2      GOF_LectureEcriture           read/write  read
//   3      GOF_LectureEcritureExclusive  read/write  nothing
//   4      GOF_LectureSeuleExclusive     read        read
#include <cstdint>
#include <vector>

enum TypeModeOuvertureFichier : uint8_t {
  GOF_Aucun,
  GOF_LectureSeule,
  GOF_LectureEcriture,
  GOF_LectureEcritureExclusive,
  GOF_LectureSeuleExclusive,
};

// Opening modes tried in turn.
using TypeModesOuverture = std::vector<TypeModeOuvertureFichier>;
