#pragma once
// Streams of bytes: the abstract TStream and its memory, byte-array and file
// forms, with the runtime's semantics: Read/Write move as many bytes as they
// can and answer the count; ReadBuffer/WriteBuffer move all or raise
// EReadError "Erreur de lecture du flux" / EWriteError "Erreur d'écriture dans
// le flux". Positions and sizes are 64-bit. A stream is used by one thread at
// a time.
#include <cstdint>
#include <vector>

#include "platform/Classe.h"
#include "platform/Exceptions.h"

struct TResourceString;

// Opening a file that cannot be opened / created; the message names the file.
MK_EXCEPTION(EFOpenError, EStreamError);
MK_EXCEPTION(EFCreateError, EStreamError);

enum class TSeekOrigin : uint8_t { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
  MK_CLASSE(TStream);

 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  ~TStream() override = default;

  virtual int32_t Read(void* ABuffer, int32_t ACount) = 0;
  virtual int32_t Write(const void* ABuffer, int32_t ACount) = 0;
  virtual int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) = 0;

  // Positions before the start raise EStreamError.
  int64_t GetPosition();
  void SetPosition(int64_t APosition);
  virtual int64_t GetSize();
  // Streams that cannot change their size raise EStreamError.
  virtual void SetSize(int64_t ASize);

  void ReadBuffer(void* ABuffer, int32_t ACount);
  void WriteBuffer(const void* ABuffer, int32_t ACount);
  // Copies ACount bytes from ASource (all of it, from its start, when 0 or
  // less); answers the count copied. Raises EReadError when ASource runs out.
  int64_t CopyFrom(TStream& ASource, int64_t ACount);
};

class TCustomMemoryStream : public TStream {
  MK_CLASSE(TCustomMemoryStream);

 public:
  int32_t Read(void* ABuffer, int32_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  int64_t GetSize() override { return FTaille; }
  const uint8_t* Memory() const { return FMemoire; }
  void SaveToStream(TStream& AStream);
  // Replaces the file's content by the whole stream (the position is kept)
  // through the atomic writer: a failed or interrupted save leaves the file
  // that was there whole, and no partial file when there was none. A
  // temporary that cannot be created raises EFCreateError, any later
  // failure EWriteError, each with the file's name and the system's reason.
  void SaveToFile(const Chaine& ANomFichier);

 protected:
  void SetPointer(uint8_t* AMemoire, int64_t ATaille);
  uint8_t* FMemoire = nullptr;
  int64_t FTaille = 0;
  int64_t FPosition = 0;
};

// A growable stream in memory. Its capacity grows geometrically; a position
// set beyond the end is allowed, and a write there first fills the gap with
// zeros. SetSize keeps the position unless it lies beyond the new end.
class TMemoryStream : public TCustomMemoryStream {
  MK_CLASSE(TMemoryStream);

 public:
  TMemoryStream() = default;
  int32_t Write(const void* ABuffer, int32_t ACount) override;
  void SetSize(int64_t ASize) override;
  void Clear();
  void LoadFromStream(TStream& AStream);
  void LoadFromFile(const Chaine& ANomFichier);
  std::vector<uint8_t> Octets() const;

 private:
  std::vector<uint8_t> FTampon;
};

// A memory stream started from a byte array.
class TBytesStream : public TMemoryStream {
  MK_CLASSE(TBytesStream);

 public:
  TBytesStream() = default;
  explicit TBytesStream(const std::vector<uint8_t>& AOctets);
  std::vector<uint8_t> Bytes() const { return Octets(); }
};

// A file opened for reading, writing or both. `\` in the name is taken as
// `/`. fmCreate creates the file or empties it, opened for reading and writing;
// the share bits (0x0010-0x0040) of the runtime's modes are accepted and have
// no effect. Opening failures raise EFOpenError / EFCreateError with the
// file's name; system failures while reading or writing raise EReadError /
// EWriteError, those of Seek and SetSize EStreamError. SetSize moves the
// position to the new size.
class TFileStream : public TStream {
  MK_CLASSE(TFileStream);

 public:
  enum TMode : uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmCreate = 0xFF00,
  };
  TFileStream(const Chaine& ANomFichier, uint16_t AMode);
  ~TFileStream() override;
  int32_t Read(void* ABuffer, int32_t ACount) override;
  int32_t Write(const void* ABuffer, int32_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  void SetSize(int64_t ASize) override;
  const Chaine& FileName() const { return FNomFichier; }

 protected:
  // Takes over a descriptor its descendant opened; the stream closes it.
  TFileStream(int ADescripteur, const Chaine& ANomFichier) : FNomFichier(ANomFichier), FDescripteur(ADescripteur) {}
  int Descripteur() const { return FDescripteur; }
  // Goes on over ADescripteur (taken over) and closes the one it had.
  void RemplacerDescripteur(int ADescripteur);

 private:
  Chaine FNomFichier;
  int FDescripteur = -1;
};

// The message of a file that could not be created or opened: the resource's
// text with the file's name and the system's reason for ACode (an errno).
Chaine MessageFichier(const TResourceString& AEntree, const Chaine& ANomFichier, int ACode);
