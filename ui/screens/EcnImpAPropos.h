#pragma once
// The about box's picture for this program: the name of its resource.
#include "platform/Texte.h"

// "AProposReseau".
Chaine NomImageAPropos();
