#include "platform/Flux.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "platform/RessourcesPlateforme.h"

namespace {

TObject* CreerMemoryStream() { return new TMemoryStream; }
TObject* CreerBytesStream() { return new TBytesStream; }

// Large transfers (SaveToStream, LoadFromStream, CopyFrom) move this much at
// a time, which also keeps each call within the 32-bit counts of Read/Write.
constexpr int32_t kTailleMorceau = 64 * 1024;

// The buffer of a memory stream resized to ALongueur bytes (what it adds
// zero-filled); a buffer that cannot grow is the stream's memory error.
void Redimensionner(std::vector<uint8_t>& ATampon, size_t ALongueur) {
  try {
    ATampon.resize(ALongueur);
  } catch (const std::bad_alloc&) {
    throw EStreamError(LoadResString(rsMemoireFluxInsuffisante));
  } catch (const std::length_error&) {
    throw EStreamError(LoadResString(rsMemoireFluxInsuffisante));
  }
}

// The buffer of a memory stream grown to at least ALongueur bytes.
void Agrandir(std::vector<uint8_t>& ATampon, int64_t ALongueur) {
  // Twice the buffer's length (256 bytes at least), or what is asked when
  // more: a stream written once to its size (a copy of known length) takes
  // no more room than that.
  const size_t longueur = ATampon.size();
  size_t voulue = static_cast<size_t>(ALongueur);
  if (longueur > 0 && longueur <= ATampon.max_size() / 2) voulue = std::max({voulue, 2 * longueur, size_t{256}});
  Redimensionner(ATampon, voulue);
}

}  // namespace

Chaine MessageFichier(const TResourceString& AEntree, const Chaine& ANomFichier, int ACode) {
  return Format(LoadResString(AEntree), {ANomFichier, DepuisUtf8(std::system_category().message(ACode))});
}

MK_DEFINIR_CLASSE(EFOpenError, EStreamError, nullptr)
MK_DEFINIR_CLASSE(EFCreateError, EStreamError, nullptr)
MK_DEFINIR_CLASSE(TStream, TObject, nullptr)
MK_DEFINIR_CLASSE(TCustomMemoryStream, TStream, nullptr)
MK_DEFINIR_CLASSE(TMemoryStream, TCustomMemoryStream, CreerMemoryStream)
MK_DEFINIR_CLASSE(TBytesStream, TMemoryStream, CreerBytesStream)
MK_DEFINIR_CLASSE(TFileStream, TStream, nullptr)

// ---------------------------------------------------------------- TStream

int64_t TStream::GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }

void TStream::SetPosition(int64_t APosition) { Seek(APosition, TSeekOrigin::soBeginning); }

int64_t TStream::GetSize() {
  const int64_t position = Seek(0, TSeekOrigin::soCurrent);
  const int64_t taille = Seek(0, TSeekOrigin::soEnd);
  Seek(position, TSeekOrigin::soBeginning);
  return taille;
}

void TStream::SetSize(int64_t) { throw EStreamError(LoadResString(rsTailleFluxNonModifiable)); }

void TStream::ReadBuffer(void* ABuffer, int32_t ACount) {
  if (ACount < 0 || Read(ABuffer, ACount) != ACount) throw EReadError(LoadResString(rsErreurLectureFlux));
}

void TStream::WriteBuffer(const void* ABuffer, int32_t ACount) {
  if (ACount < 0 || Write(ABuffer, ACount) != ACount)
    throw EWriteError(LoadResString(rsErreurEcritureFlux));
}

int64_t TStream::CopyFrom(TStream& ASource, int64_t ACount) {
  if (ACount <= 0) {
    ASource.SetPosition(0);
    ACount = ASource.GetSize();
  }
  std::vector<uint8_t> tampon(static_cast<size_t>(std::min<int64_t>(ACount, kTailleMorceau)));
  int64_t reste = ACount;
  while (reste > 0) {
    const auto n = static_cast<int32_t>(std::min<int64_t>(reste, kTailleMorceau));
    ASource.ReadBuffer(tampon.data(), n);
    WriteBuffer(tampon.data(), n);
    reste -= n;
  }
  return ACount;
}

// ---------------------------------------------------- TCustomMemoryStream

int32_t TCustomMemoryStream::Read(void* ABuffer, int32_t ACount) {
  if (ACount <= 0 || FPosition >= FTaille) return 0;
  const auto n = static_cast<int32_t>(std::min<int64_t>(FTaille - FPosition, ACount));
  std::memcpy(ABuffer, FMemoire + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TCustomMemoryStream::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
  int64_t base = 0;
  switch (AOrigin) {
    case TSeekOrigin::soBeginning: base = 0; break;
    case TSeekOrigin::soCurrent: base = FPosition; break;
    case TSeekOrigin::soEnd: base = FTaille; break;
  }
  int64_t position = 0;
  if (__builtin_add_overflow(base, AOffset, &position) || position < 0)
    throw EStreamError(LoadResString(rsPositionFluxIncorrecte));
  FPosition = position;
  return FPosition;
}

void TCustomMemoryStream::SaveToStream(TStream& AStream) {
  for (int64_t fait = 0; fait < FTaille;) {
    const auto n = static_cast<int32_t>(std::min<int64_t>(FTaille - fait, kTailleMorceau));
    AStream.WriteBuffer(FMemoire + fait, n);
    fait += n;
  }
}

void TCustomMemoryStream::SaveToFile(const Chaine& ANomFichier) {
  TEcritureAtomique ecriture;
  if (EcrireFichierAtomique(ANomFichier,
                            std::string_view(reinterpret_cast<const char*>(FMemoire), static_cast<size_t>(FTaille)),
                            ecriture))
    return;
  const int code = GetLastError();
  if (ecriture.EtapeEnEchec == TypeEtapeEcritureAtomique::Creation)
    throw EFCreateError(MessageFichier(rsErreurCreationFichier, ANomFichier, code));
  throw EWriteError(MessageFichier(rsErreurAccesFichier, ANomFichier, code));
}

void TCustomMemoryStream::SetPointer(uint8_t* AMemoire, int64_t ATaille) {
  FMemoire = AMemoire;
  FTaille = ATaille;
}

// ---------------------------------------------------------- TMemoryStream

// The buffer is kept at least as long as the stream, its room beyond the
// end grown geometrically and ahead of need: a write at the end is then a
// copy into room already there, with no call into the vector's growth for
// each of the many small writes a serialisation makes. The bytes between the
// end and the buffer's length are not the stream's: growing the stream
// zero-fills them first.
int32_t TMemoryStream::Write(const void* ABuffer, int32_t ACount) {
  if (ACount <= 0) return 0;
  if (FPosition > INT64_MAX - ACount) throw EStreamError(LoadResString(rsMemoireFluxInsuffisante));
  const int64_t fin = FPosition + ACount;
  if (FPosition == FTaille) {
    // At the end: the bytes are copied as they are, the room they take
    // zero-filled only when the buffer grows (a stream filled by writes,
    // a copy).
    if (static_cast<uint64_t>(fin) > FTampon.size()) Agrandir(FTampon, fin);
    std::memcpy(FTampon.data() + FPosition, ABuffer, static_cast<size_t>(ACount));
    SetPointer(FTampon.data(), fin);
    FPosition = fin;
    return ACount;
  }
  if (fin > FTaille) {
    // SetSize keeps the position, which lies within the new size.
    SetSize(fin);
  }
  std::memcpy(FMemoire + FPosition, ABuffer, static_cast<size_t>(ACount));
  FPosition = fin;
  return ACount;
}

void TMemoryStream::SetSize(int64_t ASize) {
  if (ASize < 0) throw EStreamError(LoadResString(rsTailleFluxIncorrecte));
  if (ASize > FTaille) {
    // What the stream gains reads as zeros, including bytes dropped by an
    // earlier shrink that the buffer still holds.
    const size_t debut = static_cast<size_t>(FTaille);
    const size_t fin = std::min(static_cast<size_t>(ASize), FTampon.size());
    if (fin > debut) std::memset(FTampon.data() + debut, 0, fin - debut);
    // vector::resize grows the capacity geometrically and zero-fills what
    // it adds.
    if (static_cast<uint64_t>(ASize) > FTampon.size()) Redimensionner(FTampon, static_cast<size_t>(ASize));
  }
  SetPointer(FTampon.data(), ASize);
  if (FPosition > ASize) FPosition = ASize;
}

void TMemoryStream::Clear() {
  FTampon.clear();
  FTampon.shrink_to_fit();
  SetPointer(nullptr, 0);
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& AStream) {
  AStream.SetPosition(0);
  const int64_t taille = AStream.GetSize();
  SetSize(taille);
  for (int64_t fait = 0; fait < taille;) {
    const auto n = static_cast<int32_t>(std::min<int64_t>(taille - fait, kTailleMorceau));
    AStream.ReadBuffer(FMemoire + fait, n);
    fait += n;
  }
}

void TMemoryStream::LoadFromFile(const Chaine& ANomFichier) {
  TFileStream fichier(ANomFichier, TFileStream::fmOpenRead);
  LoadFromStream(fichier);
}

std::vector<uint8_t> TMemoryStream::Octets() const {
  // What the stream reads, wherever it lies (a descendant may read bytes
  // it does not hold).
  if (FTaille == 0) return {};
  return std::vector<uint8_t>(FMemoire, FMemoire + FTaille);
}

// ----------------------------------------------------------- TBytesStream

TBytesStream::TBytesStream(const std::vector<uint8_t>& AOctets) {
  // Written at the end of the empty stream: copied once, with no zero-fill.
  for (size_t fait = 0; fait < AOctets.size();) {
    const auto n = static_cast<int32_t>(std::min<size_t>(AOctets.size() - fait, INT32_MAX));
    TMemoryStream::Write(AOctets.data() + fait, n);
    fait += static_cast<size_t>(n);
  }
  FPosition = 0;
}

// ------------------------------------------------------------ TFileStream

TFileStream::TFileStream(const Chaine& ANomFichier, uint16_t AMode) : FNomFichier(ANomFichier) {
  const std::string chemin = CheminNatif(ANomFichier);
  if ((AMode & fmCreate) == fmCreate) {
    FDescripteur = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (FDescripteur < 0) throw EFCreateError(MessageFichier(rsErreurCreationFichier, FNomFichier, errno));
    return;
  }
  int drapeaux = 0;
  switch (AMode & 0x0003) {
    case fmOpenRead: drapeaux = O_RDONLY; break;
    case fmOpenWrite: drapeaux = O_WRONLY; break;
    case fmOpenReadWrite: drapeaux = O_RDWR; break;
    default: throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, FNomFichier, EINVAL));
  }
  FDescripteur = ::open(chemin.c_str(), drapeaux | O_CLOEXEC);
  if (FDescripteur < 0) throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, FNomFichier, errno));
  struct stat etat {};
  if (::fstat(FDescripteur, &etat) == 0 && S_ISDIR(etat.st_mode)) {
    ::close(FDescripteur);
    FDescripteur = -1;
    throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, FNomFichier, EISDIR));
  }
}

TFileStream::~TFileStream() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

void TFileStream::RemplacerDescripteur(int ADescripteur) {
  if (FDescripteur >= 0) ::close(FDescripteur);
  FDescripteur = ADescripteur;
}

int32_t TFileStream::Read(void* ABuffer, int32_t ACount) {
  auto* octets = static_cast<uint8_t*>(ABuffer);
  int32_t fait = 0;
  while (fait < ACount) {
    const ssize_t n = ::read(FDescripteur, octets + fait, static_cast<size_t>(ACount - fait));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EReadError(MessageFichier(rsErreurAccesFichier, FNomFichier, errno));
    }
    if (n == 0) break;
    fait += static_cast<int32_t>(n);
  }
  return fait;
}

int32_t TFileStream::Write(const void* ABuffer, int32_t ACount) {
  const auto* octets = static_cast<const uint8_t*>(ABuffer);
  int32_t fait = 0;
  while (fait < ACount) {
    const ssize_t n = ::write(FDescripteur, octets + fait, static_cast<size_t>(ACount - fait));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EWriteError(MessageFichier(rsErreurAccesFichier, FNomFichier, errno));
    }
    if (n == 0) break;
    fait += static_cast<int32_t>(n);
  }
  return fait;
}

int64_t TFileStream::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
  int origine = SEEK_SET;
  switch (AOrigin) {
    case TSeekOrigin::soBeginning: origine = SEEK_SET; break;
    case TSeekOrigin::soCurrent: origine = SEEK_CUR; break;
    case TSeekOrigin::soEnd: origine = SEEK_END; break;
  }
  const off_t position = ::lseek(FDescripteur, static_cast<off_t>(AOffset), origine);
  if (position < 0) {
    if (errno == EINVAL) throw EStreamError(LoadResString(rsPositionFluxIncorrecte));
    throw EStreamError(MessageFichier(rsErreurAccesFichier, FNomFichier, errno));
  }
  return position;
}

void TFileStream::SetSize(int64_t ASize) {
  if (ASize < 0) throw EStreamError(LoadResString(rsTailleFluxIncorrecte));
  int resultat;
  do {
    resultat = ::ftruncate(FDescripteur, static_cast<off_t>(ASize));
  } while (resultat < 0 && errno == EINTR);
  if (resultat < 0) throw EStreamError(MessageFichier(rsErreurAccesFichier, FNomFichier, errno));
  Seek(ASize, TSeekOrigin::soBeginning);
}
