#pragma once
// TFluxOctetsPartages: a stream that reads bytes held elsewhere and shared
// (a server's kept copy of a file, an answer's encoded text), without
// copying them: whoever holds the stream holds the bytes. It only reads: a
// write takes nothing (WriteBuffer then raises EWriteError) and its size
// cannot change. One thread at a time; the bytes themselves never change.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Flux.h"

using TOctetsPartages = std::shared_ptr<const std::vector<uint8_t>>;

class TFluxOctetsPartages : public TCustomMemoryStream {
  MK_CLASSE(TFluxOctetsPartages);

 public:
  // Nil reads as no byte.
  explicit TFluxOctetsPartages(TOctetsPartages AOctets);
  int32_t Write(const void* ABuffer, int32_t ACount) override;
  const TOctetsPartages& Octets() const { return FOctets; }

 private:
  TOctetsPartages FOctets;
};
