#pragma once
// The checkout's source folder, for the tests that read a file kept beside
// them (a script, a fixture, a web file). ctest gives it to every test as
// MK_SOURCE_DIR; a test started by hand without it stops with a clear
// message instead of guessing from the current folder.
#include <cstdlib>
#include <stdexcept>
#include <string>

inline std::string DossierSourcesEssai() {
  const char* source = std::getenv("MK_SOURCE_DIR");
  if (source == nullptr || *source == '\0')
    throw std::runtime_error("MK_SOURCE_DIR (the source folder) is not set: run the test through ctest or set it");
  return source;
}
