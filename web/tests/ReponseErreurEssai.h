#pragma once
// What the tests of the web entries read of an error answer: "0__0&&" and
// the light form (no key) of <ErreurReponse><Erreur G="n"/></ErreurReponse>.
#include <cstdlib>
#include <string>

#include "platform/Texte.h"
#include "web/CryptageInternet.h"

// The error code of an error answer; -1 for anything else.
inline int CodeErreurReponse(const std::string& ACorps) {
  if (ACorps.rfind("0__0&&", 0) != 0) return -1;
  const std::string xml = VersUtf8(DecrypterSelonGenreCryptage(DepuisUtf8(ACorps.substr(6)), Chaine(), false, 3));
  const size_t g = xml.find("G=\"");
  return g == std::string::npos ? -1 : std::atoi(xml.c_str() + g + 3);
}
