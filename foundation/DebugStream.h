#pragma once
// The byte stream of debug dumps of rows: a sequence of texts, each written
// as its UTF-8 byte count (signed 32-bit, little-endian) followed by those
// bytes; the empty text is its count 00 00 00 00 alone. Example: "é" then ""
// give 02 00 00 00 C3 A9 00 00 00 00.
#include <cstdint>
#include <vector>

#include "platform/Flux.h"
#include "platform/Texte.h"

class TDebugStream : public TBytesStream {
  MK_CLASSE(TDebugStream);

 public:
  TDebugStream() = default;
  void AjouterChaine(ChaineVue AChaine);
  // The texts of the first ALongueur bytes of AData, in order. Decoding goes
  // on while the offset is below ALongueur - 1 and stops at a negative count;
  // a count or a text that would run past the data (or past ALongueur) ends
  // the decoding too, so that a damaged buffer is never read beyond its end.
  static void Decoder(const std::vector<uint8_t>& AData, int32_t ALongueur, std::vector<Chaine>& AChaines);
};
