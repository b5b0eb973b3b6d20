#pragma once
// The files of systemd's service units: written whole and atomically,
// readable by everybody (0644) as systemd wants them, into a folder that must
// already exist (the program never creates systemd's folders).
#include <cstdint>
#include <vector>

#include "platform/Texte.h"

// False, with the system's reason in GetLastError(), when the folder of
// AChemin is missing or the file cannot be written.
bool EcrireFichierUnite(ChaineVue AChemin, const std::vector<uint8_t>& AOctets);
