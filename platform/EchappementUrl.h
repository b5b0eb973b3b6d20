#pragma once
// Percent-escaping of URLs as the shell does it, on UTF-8 (or any 8-bit)
// text. Each byte to escape becomes "%" and two upper-case hexadecimal digits.
//
// Escaped in every mode: the bytes 0x00 to 0x1F, 0x7F and 0x80 to 0xFF (so the
// bytes of non-ASCII characters), the blank and " < > \ ^ ` { | } [ ] &.
// The flags add:
// - URL_ESCAPE_PERCENT: "%" itself;
// - URL_ESCAPE_SEGMENT_ONLY: the text is one path segment, so "/", "?" and
//   "#" are escaped too. Without it the text is a URL: "/" stays, and the
//   text from the first "?" or "#" on (query and fragment) is copied as it is.
// Letters, digits and - _ . ~ ! $ ' ( ) * + , ; = : @ are never escaped.
#include <cstdint>
#include <string_view>

constexpr uint32_t URL_ESCAPE_PERCENT = 0x00001000;
constexpr uint32_t URL_ESCAPE_SEGMENT_ONLY = 0x00002000;

// Results of UrlEscapeA.
constexpr int32_t URL_ESCAPE_OK = 0;
// A flag other than the two above, or a missing pointer.
constexpr int32_t URL_ESCAPE_ARGUMENT_INCORRECT = static_cast<int32_t>(0x80070057u);
// The buffer is too small; *ALongueur then gives the size needed, terminator
// included.
constexpr int32_t URL_ESCAPE_TAMPON_INSUFFISANT = static_cast<int32_t>(0x80004003u);

// Escapes AUrl into AEchappee, which holds *ALongueur characters; on success
// writes a terminating zero and sets *ALongueur to the escaped length, zero
// excluded. A buffer of 3 x the length of AUrl + 1 always suffices.
int32_t UrlEscapeA(std::string_view AUrl, char* AEchappee, uint32_t* ALongueur, uint32_t AFlags);
