#include "platform/FluxFichierJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/ErreurSysteme.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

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
  int32_t fait = 0;
  while (fait < ACount) {
    const ssize_t n = ::pread(Descripteur(), octets + fait, static_cast<size_t>(ACount - fait), FPosition);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EReadError(MessageFichier(rsErreurAccesFichier, FileName(), errno));
    }
    if (n == 0) break;
    fait += static_cast<int32_t>(n);
    FPosition += n;
  }
  return fait;
}

int32_t TFluxFichierJournal::Write(const void* ABuffer, int32_t ACount) {
  const auto* octets = static_cast<const uint8_t*>(ABuffer);
  int32_t fait = 0;
  while (fait < ACount) {
    const ssize_t n = ::pwrite(Descripteur(), octets + fait, static_cast<size_t>(ACount - fait), FPosition);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EWriteError(MessageFichier(rsErreurAccesFichier, FileName(), errno));
    }
    if (n == 0) break;
    fait += static_cast<int32_t>(n);
    FPosition += n;
  }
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
  if ((AOffset < 0 && base < -AOffset) || (AOffset > 0 && base > std::numeric_limits<int64_t>::max() - AOffset))
    throw EStreamError(LoadResString(rsPositionFluxIncorrecte));
  FPosition = base + AOffset;
  return FPosition;
}

bool TFluxFichierJournal::EstFichierOuvert(const TEtatCheminJournal& AEtat) const {
  return AEtat.Existe && AEtat.Peripherique == FPeripherique && AEtat.Inode == FInode;
}
