#pragma once
// The file stream of the journals, which write one record at a time and move
// back over their footer before each one. The position is kept here rather
// than in the system's descriptor: reading or moving it costs no system call,
// and each read or write is one positioned call (pread, pwrite). For a
// regular file the results are those of TFileStream; only the end of the file
// is asked of the system (fstat).
//
// The stream also remembers which file it opened (device and inode), so that
// a journal that has just queried its file's path can tell whether the path
// still names the open file and take its size from that query.
// One thread at a time.
#include <cstdint>
#include <string>

#include "platform/Flux.h"

// What one query of a path (without following a final link) tells.
struct TEtatCheminJournal {
  bool Existe = false;
  bool EstRepertoire = false;
  bool EstLienSymbolique = false;
  int64_t Taille = 0;
  uint64_t Peripherique = 0;
  uint64_t Inode = 0;
};

// Queries ACheminNatif (a system path) without following a final link; false,
// with the system's error kept (SetLastError), when the path cannot be
// queried.
bool LireEtatCheminJournal(const std::string& ACheminNatif, TEtatCheminJournal& AEtat);

class TFluxFichierJournal : public TFileStream {
  MK_CLASSE(TFluxFichierJournal);

 public:
  // AMode as for TFileStream; the position starts at 0.
  TFluxFichierJournal(const Chaine& ANomFichier, uint16_t AMode);

  int32_t Read(void* ABuffer, int32_t ACount) override;
  int32_t Write(const void* ABuffer, int32_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;

  // AEtat describes the file this stream has open.
  bool EstFichierOuvert(const TEtatCheminJournal& AEtat) const;

 private:
  int64_t FPosition = 0;
  uint64_t FPeripherique = 0;
  uint64_t FInode = 0;
};
