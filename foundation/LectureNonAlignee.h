#pragma once
// Fields of packed records may be unaligned: their values are moved as bytes.
#include <cstring>

template <class T>
T LireNonAligne(const void* AAdresse) {
  T valeur;
  std::memcpy(&valeur, AAdresse, sizeof(T));
  return valeur;
}
