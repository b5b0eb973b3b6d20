#pragma once
// Whole-buffer compression in the zlib format (RFC 1950: a two-byte header,
// the deflate data, the Adler-32 of the data), for the link's frames and the
// base stream; and raw deflate data (RFC 1951, no header nor checksum), the
// "deflate" content coding of the HTTP answers as browsers take it.
//
// Decompression never trusts the size the data announce: it grows its output
// as the stream asks, up to a ceiling the caller gives, and past the ceiling
// fails instead of taking the memory. A corrupt, truncated or over-long
// stream, or bytes after its end, raise EZDecompressionError; nothing is
// returned in part. Any thread.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Exceptions.h"

MK_EXCEPTION(EZLibError, Exception);
MK_EXCEPTION(EZCompressionError, EZLibError);
MK_EXCEPTION(EZDecompressionError, EZLibError);

// At zlib's default level. Raises EZCompressionError when zlib fails (out of
// memory) or the input is beyond what one call of zlib takes (4 GiB).
std::vector<uint8_t> CompresserZlib(const void* ADonnees, size_t ATaille);

// The data of one whole zlib stream that must fill the ATaille bytes exactly.
// More than ATailleMax bytes of output raise EZDecompressionError
// "Données décompressées au-delà de %d octets".
std::vector<uint8_t> DecompresserZlib(const void* ADonnees, size_t ATaille, size_t ATailleMax);

// Raw deflate data at level 1 with the largest memory level (9), the
// default strategy, in one pass: fast rather than small, for HTTP answers.
std::vector<uint8_t> CompresserDeflateBrut(const void* ADonnees, size_t ATaille);

// The data of raw deflate data, under the same rules as DecompresserZlib.
std::vector<uint8_t> DecompresserDeflateBrut(const void* ADonnees, size_t ATaille, size_t ATailleMax);
