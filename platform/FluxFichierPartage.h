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
//
// The content is replaced whole by RemplacerContenu, through a new file that
// takes the name: an open that meets the old file just as it goes (opened
// before the rename, locked after) opens the name again, so that a lock is
// always the lock of the file that bears the name.
#include <cstdint>
#include <string_view>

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
  // Replaces the file's whole content by AOctets so that a failure or a kill
  // at any moment leaves under the name either the old content or the new,
  // never a part of it: the bytes go to a temporary file beside it (the
  // program's atomic writer), locked as this stream's sharing asks before it
  // takes the name, so that no other open of ours can hold the new file
  // before this stream does. The stream then goes on over the new file, at
  // its end (same access, same lock); the old one is closed. A name that is
  // a symbolic link stays one: the file it leads to is replaced.
  // A stream opened for reading only, and any failure, raise EWriteError
  // with the file's name and the system's reason; the stream is then still
  // over the old file, unless the new file had already taken the name (only
  // the folder's flush failed): it is then over the new one.
  void RemplacerContenu(std::string_view AOctets);

 private:
  // Opens and locks the file; the descriptor goes to the file stream.
  static int Ouvrir(const Chaine& ANomFichier, TypeAccesFichier AAcces, TypePartageFichier APartage, bool ACreer);

  TypeAccesFichier FAcces;
  TypePartageFichier FPartage;
};
