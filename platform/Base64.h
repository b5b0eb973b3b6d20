#pragma once
// Base64 (standard alphabet, "=" padding), written on one line: no line
// breaks are ever inserted, so the text can stand in a header value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

std::string EncoderBase64(const uint8_t* AOctets, size_t ATaille);
std::string EncoderBase64(std::string_view AOctets);
