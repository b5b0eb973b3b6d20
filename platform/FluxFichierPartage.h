#pragma once
// A file stream opened with an access and a sharing rule, standing in for
// the sharing modes of the platform the program was written for. Sharing is
// an advisory flock on the opened file, taken without waiting:
//   others may read and write   no lock
//   others may read only        shared lock when reading, exclusive when writing
//   nobody else                 exclusive lock
// so two writers, or a writer and a reader that lets others read only,
// refuse each other (in this process as in another), while readers that let
// others write open beside anything. A file opened by someone who takes no
// lock is not refused: the locks bind only the program's own opens.
// Opening failures raise EFOpenError (EFCreateError when creating) naming
// the file; a refused lock reads "Le fichier %s est utilisé par un autre
// processus". `\` in the name is taken as `/`. One thread at a time.
#include <cstdint>

#include "platform/Flux.h"

enum class TypeAccesFichier : uint8_t { Lecture, LectureEcriture };
enum class TypePartageFichier : uint8_t { LectureEcriture, Lecture, Aucun };

class TFluxFichierPartage : public TFileStream {
  MK_CLASSE(TFluxFichierPartage);

 public:
  // ACreer: creates the file when missing (an existing one is kept as is).
  TFluxFichierPartage(const Chaine& ANomFichier, TypeAccesFichier AAcces, TypePartageFichier APartage,
                      bool ACreer = false);

  // Writes the file's data to the disk; false when the system fails.
  bool Flush();
  // The opened file can still be queried and was not removed from its folder
  // meanwhile.
  bool EstValide() const;

 private:
  // Opens and locks the file; the descriptor goes to the file stream.
  static int Ouvrir(const Chaine& ANomFichier, TypeAccesFichier AAcces, TypePartageFichier APartage, bool ACreer);
};
