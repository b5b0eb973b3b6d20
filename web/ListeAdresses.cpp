#include "web/ListeAdresses.h"

#include <algorithm>

#include "platform/Chaines.h"

namespace ListeAdresses {

int32_t Position(const std::vector<Chaine>& AListe, ChaineVue AAdresse) {
  for (size_t i = 0; i < AListe.size(); ++i)
    if (SameText(AListe[i], AAdresse)) return static_cast<int32_t>(i);
  return -1;
}

void Trier(std::vector<Chaine>& AListe) {
  std::stable_sort(AListe.begin(), AListe.end(),
                   [](const Chaine& A, const Chaine& B) { return CompareText(A, B) < 0; });
}

int32_t Ajouter(std::vector<Chaine>& AListe, const Chaine& AAdresse) {
  if (Position(AListe, AAdresse) >= 0) return -1;
  AListe.push_back(AAdresse);
  Trier(AListe);
  return Position(AListe, AAdresse);
}

bool Supprimer(std::vector<Chaine>& AListe, ChaineVue AAdresse) {
  const int32_t position = Position(AListe, AAdresse);
  if (position < 0) return false;
  AListe.erase(AListe.begin() + position);
  Trier(AListe);
  return true;
}

int32_t Modifier(std::vector<Chaine>& AListe, ChaineVue AAncienne, const Chaine& ANouvelle) {
  const int32_t position = Position(AListe, AAncienne);
  if (position < 0 || Position(AListe, ANouvelle) >= 0) return -1;
  AListe[position] = ANouvelle;
  Trier(AListe);
  return Position(AListe, ANouvelle);
}

}  // namespace ListeAdresses
