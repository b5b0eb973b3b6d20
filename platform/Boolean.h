#pragma once
// Boolean: the runtime's one-byte truth value. It keeps the byte it holds, so
// that a Boolean read from a stream is written back unchanged: 0 is false and
// any other byte true, but a stored 2 stays 2 (C++ `bool` would fold it to 1,
// and a `bool` object holding another byte than 0 or 1 is undefined).
// Records that are stored raw use Boolean, never `bool`.
#include <cstdint>
#include <type_traits>

struct Boolean {
  uint8_t Octet = 0;

  constexpr Boolean() = default;
  constexpr Boolean(bool AValeur) : Octet(AValeur ? 1 : 0) {}
  // The byte as it was read; any value other than 0 counts as true.
  static constexpr Boolean DepuisOctet(uint8_t AOctet) {
    Boolean b;
    b.Octet = AOctet;
    return b;
  }
  constexpr operator bool() const { return Octet != 0; }
};

static_assert(sizeof(Boolean) == 1 && alignof(Boolean) == 1);
static_assert(std::is_trivially_copyable_v<Boolean> && std::is_standard_layout_v<Boolean>);
