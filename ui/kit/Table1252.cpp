#include "ui/kit/Table1252.h"

#include <cstddef>
#include <string_view>

#include "platform/Texte.h"

const std::array<char16_t, 256>& Table1252() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    // One byte always gives one character.
    for (int i = 0; i < 256; ++i) {
      const char octet = static_cast<char>(i);
      t[static_cast<size_t>(i)] = DepuisAnsi(std::string_view(&octet, 1))[0];
    }
    return t;
  }();
  return table;
}
