#pragma once
// The kit's warnings in the event journal: what it could not read or show
// (a picture, a rich text, a box description, a preview page), under the
// analysis heading with the warning priority. Nothing without a journal.
#include "platform/Texte.h"

void JournaliserAvertissementKit(const Chaine& ATexte);
