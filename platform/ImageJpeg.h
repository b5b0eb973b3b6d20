#pragma once
// JPEG images through libjpeg-turbo. The photos of people travel and are
// stored as the JPEG bytes their sender gave; before they are kept or handed
// on, VerifierImageJpeg decodes them whole, so that what is not one complete
// JPEG image within the bounds below is refused. The bytes come from remote
// callers: their size and the image's dimensions are checked before any
// decoding, libjpeg's memory is capped, progressive images may not have more
// scans than a real one needs, and the pixels go one row at a time through a
// single row buffer. libjpeg's errors never unwind through C++ frames: they
// end the decoding at its C-level entry point and become EImageJpeg here.
// Any thread (no shared state).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Exceptions.h"

// An image that is not a whole JPEG image within the bounds; the message
// says why, in the decoder's words where it has some.
MK_EXCEPTION(EImageJpeg, Exception);

// The bounds of an accepted image: a photo of a person is far below them,
// a camera's picture of 24 million pixels still within.
inline constexpr size_t cTailleMaxImageJpeg = 16 * 1024 * 1024;
inline constexpr int32_t cCoteMaxImageJpeg = 8192;
inline constexpr int64_t cPixelsMaxImageJpeg = 32 * 1000 * 1000;
// Beyond it the decoder refuses rather than use more memory (the whole
// coefficients of a progressive image are kept until its last scan).
inline constexpr int64_t cMemoireMaxImageJpeg = 128 * 1024 * 1024;
inline constexpr int32_t cScansMaxImageJpeg = 100;

struct TInfosImageJpeg {
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  // Colour components of the decoded pixels (1 grey, 3 colour, 4 CMYK).
  int32_t Composantes = 0;
};

// Decodes the ATaille bytes whole; raises EImageJpeg when they are empty,
// too long, not a JPEG image, truncated, corrupt beyond what the decoder
// passes over, or beyond the bounds.
TInfosImageJpeg VerifierImageJpeg(const uint8_t* AOctets, size_t ATaille);

// The JPEG bytes of an image of ALargeur x AHauteur pixels of AComposantes
// (1 or 3) bytes, rows top to bottom; for tests and tools that need real
// images. Raises EImageJpeg on a bad size or an encoder error.
std::vector<uint8_t> EncoderImageJpeg(int32_t ALargeur, int32_t AHauteur, int32_t AComposantes,
                                      const std::vector<uint8_t>& APixels, int32_t AQualite, bool AProgressive);
