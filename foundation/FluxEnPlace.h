#pragma once
// A memory stream that reads bytes where they lie: a whole inflated base
// taken over from its vector, or one file's block of an agglomerated stream
// in memory, read without copying it. Those bytes are only read: the first
// write or change of size copies them into the stream's own storage first,
// and from then on it is an ordinary memory stream.
#include <cstdint>
#include <vector>

#include "platform/Flux.h"

class TBinaryFormatter;

class TFluxMemoireEnPlace : public TMemoryStream {
  MK_CLASSE(TFluxMemoireEnPlace);

 public:
  TFluxMemoireEnPlace() = default;
  // Takes the bytes over, without a copy; position 0.
  explicit TFluxMemoireEnPlace(std::vector<uint8_t>&& AOctets);
  // The stream becomes the ATaille bytes at AMemoire, from position 0. They
  // are not owned: they must outlive the stream, or its first change.
  void Referencer(const uint8_t* AMemoire, int64_t ATaille);
  int32_t Write(const void* ABuffer, int32_t ACount) override;
  void SetSize(int64_t ASize) override;

 private:
  void LireEnPlace(const uint8_t* AMemoire, int64_t ATaille);
  // Bytes read in place become the stream's own.
  void Materialiser();
  std::vector<uint8_t> FOctetsRepris;
  bool FEnPlace = false;
};

// As AFormatter.ReadStream(&ADestination) into an empty ADestination, except
// that a block lying whole in a stream in memory is not copied: ADestination
// reads it in place, so that stream must outlive ADestination (or its first
// change). Any other block, from any other stream, is read by ReadStream,
// its failures included.
int32_t LireFluxEnPlace(TBinaryFormatter& AFormatter, TFluxMemoireEnPlace& ADestination);
