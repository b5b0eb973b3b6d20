#include "services/lesson-book/OrdreFreres.h"

#include <algorithm>
#include <cstddef>

std::vector<uint32_t> FreresApresDeplacement(TOpenArray<uint32_t> AFreres, uint32_t ANumero, int32_t AOrdre) {
  std::vector<uint32_t> freres;
  for (const uint32_t frere : AFreres)
    if (frere != ANumero) freres.push_back(frere);
  const int64_t longueur = static_cast<int64_t>(freres.size());
  int64_t position = static_cast<int64_t>(AOrdre) - 1;
  if (position < 0) position += longueur;
  // An order beyond the siblings would insert past the end of the list:
  // the row goes last (and first when even counting from the end leaves it
  // before the start).
  position = std::clamp<int64_t>(position, 0, longueur);
  freres.insert(freres.begin() + static_cast<std::ptrdiff_t>(position), ANumero);
  return freres;
}
