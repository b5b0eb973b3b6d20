#include "ui/kit/Table1252.h"

#include <cstddef>
#include <string_view>

#include "platform/Texte.h"

const std::array<char16_t, 256>& Table1252() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const char octet = static_cast<char>(i);
      const Chaine c = DepuisAnsi(std::string_view(&octet, 1));
      t[static_cast<size_t>(i)] = c.size() == 1 ? c[0] : u'?';
    }
    return t;
  }();
  return table;
}
