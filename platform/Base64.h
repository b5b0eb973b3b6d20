#pragma once
// Base64 (standard alphabet, "=" padding), written on one line: no line
// breaks are ever inserted, so the text can stand in a header value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

std::string EncoderBase64(const uint8_t* AOctets, size_t ATaille);
std::string EncoderBase64(std::string_view AOctets);

// The bytes of a Base64 text (standard alphabet, "=" padding, no blanks nor
// line breaks): false, AOctets then unspecified, for any other character, a
// length that is not a multiple of 4 or padding anywhere but at the end.
bool TryDecoderBase64(std::string_view ATexte, std::string& AOctets);
