#pragma once
// Digit texts shared by the hour and duration forms.
#include <cstdint>

#include "platform/Texte.h"

// |AValeur|, without overflow for the smallest value.
uint64_t Magnitude(int64_t AValeur);
// At least two digits: 5 gives 05.
Chaine DeuxChiffres(uint64_t AValeur);
// Groups of three digits from the right, ASeparateur between the groups.
Chaine GrouperMilliers(const Chaine& AChiffres, ChaineVue ASeparateur);
