#include "platform/FluxFichierJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ErreurSysteme.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

namespace {

// Repeats a positioned read or write (AAppel: bytes done, position -> the
// system's answer) until ACount bytes are done or the file ends, moving
// APosition along; -1, errno kept, when the system fails.
template <typename TAppel>
int32_t Repeter(int32_t ACount, int64_t& APosition, TAppel AAppel) {
  int32_t fait = 0;
  while (fait < ACount) {
    const ssize_t n = AAppel(fait, APosition);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    fait += static_cast<int32_t>(n);
    APosition += n;
  }
  return fait;
}

}  // namespace

MK_DEFINIR_CLASSE(TFluxFichierJournal, TFileStream, nullptr)

bool LireEtatCheminJournal(const std::string& ACheminNatif, TEtatCheminJournal& AEtat) {
  AEtat = TEtatCheminJournal{};
  if (ACheminNatif.empty()) {
    SetLastError(ENOENT);
    return false;
  }
  struct statx etat {};
  if (::statx(AT_FDCWD, ACheminNatif.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_SIZE | STATX_INO, &etat) != 0) {
    SetLastError(errno);
    return false;
  }
  AEtat.Existe = true;
  AEtat.EstRepertoire = S_ISDIR(etat.stx_mode);
  AEtat.EstLienSymbolique = S_ISLNK(etat.stx_mode);
  AEtat.Taille = static_cast<int64_t>(etat.stx_size);
  AEtat.Peripherique = makedev(etat.stx_dev_major, etat.stx_dev_minor);
  AEtat.Inode = etat.stx_ino;
  return true;
}

TFluxFichierJournal::TFluxFichierJournal(const Chaine& ANomFichier, uint16_t AMode) : TFileStream(ANomFichier, AMode) {
  struct stat etat {};
  if (::fstat(Descripteur(), &etat) == 0) {
    FPeripherique = etat.st_dev;
    FInode = etat.st_ino;
  }
}

int32_t TFluxFichierJournal::Read(void* ABuffer, int32_t ACount) {
  auto* octets = static_cast<uint8_t*>(ABuffer);
  const int32_t fait = Repeter(ACount, FPosition, [&](int32_t AFait, int64_t APosition) {
    return ::pread(Descripteur(), octets + AFait, static_cast<size_t>(ACount - AFait), APosition);
  });
  if (fait < 0) throw EReadError(MessageFichier(rsErreurAccesFichier, FileName(), errno));
  return fait;
}

int32_t TFluxFichierJournal::Write(const void* ABuffer, int32_t ACount) {
  const auto* octets = static_cast<const uint8_t*>(ABuffer);
  const int32_t fait = Repeter(ACount, FPosition, [&](int32_t AFait, int64_t APosition) {
    return ::pwrite(Descripteur(), octets + AFait, static_cast<size_t>(ACount - AFait), APosition);
  });
  if (fait < 0) throw EWriteError(MessageFichier(rsErreurAccesFichier, FileName(), errno));
  return fait;
}

int64_t TFluxFichierJournal::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
  int64_t base = 0;
  switch (AOrigin) {
    case TSeekOrigin::soBeginning: base = 0; break;
    case TSeekOrigin::soCurrent: base = FPosition; break;
    case TSeekOrigin::soEnd: {
      struct stat etat {};
      if (::fstat(Descripteur(), &etat) != 0)
        throw EStreamError(MessageFichier(rsErreurAccesFichier, FileName(), errno));
      base = static_cast<int64_t>(etat.st_size);
      break;
    }
  }
  // The system refuses a position before the start, or one past its range.
  int64_t position = 0;
  if (__builtin_add_overflow(base, AOffset, &position) || position < 0)
    throw EStreamError(LoadResString(rsPositionFluxIncorrecte));
  FPosition = position;
  return FPosition;
}

bool TFluxFichierJournal::EstFichierOuvert(const TEtatCheminJournal& AEtat) const {
  return AEtat.Existe && AEtat.Peripherique == FPeripherique && AEtat.Inode == FInode;
}
