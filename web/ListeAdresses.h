#pragma once
// The sorted address lists of the settings groups (privileged addresses of
// the publication, CAS connector addresses of the ENT settings): addresses
// compare without regard to ASCII case, as IPv6 texts may be written either
// way, and the list stays in that order after every change.
#include <cstdint>
#include <vector>

#include "platform/Texte.h"

namespace ListeAdresses {

// The position of AAdresse; -1 when absent.
int32_t Position(const std::vector<Chaine>& AListe, ChaineVue AAdresse);
void Trier(std::vector<Chaine>& AListe);
// -1, and the list unchanged, when AAdresse is listed; else added, sorted,
// and its position.
int32_t Ajouter(std::vector<Chaine>& AListe, const Chaine& AAdresse);
// False when AAdresse was not listed.
bool Supprimer(std::vector<Chaine>& AListe, ChaineVue AAdresse);
// -1, and the list unchanged, when AAncienne is absent or ANouvelle
// present; else replaced, sorted, and the position of ANouvelle.
int32_t Modifier(std::vector<Chaine>& AListe, ChaineVue AAncienne, const Chaine& ANouvelle);

}  // namespace ListeAdresses
