#pragma once
// The anti-virus test string (68 bytes that every engine reports as a test
// virus), built at run time from its reversed text so that no source file
// or object of the project holds it whole and a scanner of the machine does
// not quarantine them.
#include <string>
#include <vector>

inline std::string TexteEicarEssai() {
  const std::string inverse = "*H+H$!ELIF-TSET-SURIVITNA-DRADNATS-RACIE$}7)CC7)^P(45XZP\\4[PA@%P!O5X";
  return std::string(inverse.rbegin(), inverse.rend());
}

inline std::vector<uint8_t> OctetsEicarEssai() {
  const std::string texte = TexteEicarEssai();
  return std::vector<uint8_t>(texte.begin(), texte.end());
}
