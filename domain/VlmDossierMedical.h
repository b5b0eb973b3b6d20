#pragma once
// The fields of a pupil's medical file on the current base, read through
// the file table's cursor, whose current article is put back afterwards.
// Number 0, an unknown file or no current base give the empty text.
// Main thread only.
#include <cstdint>

#include "platform/Texte.h"

namespace VlmDossierMedical {

Chaine NomMedecin(uint32_t ANumeroDossierMedical);
Chaine TelephoneMedecin(uint32_t ANumeroDossierMedical);
// The comment written for the family; without AAvecRetourChariot each CR LF
// pair becomes a blank.
Chaine CommentaireParent(uint32_t ANumeroDossierMedical, bool AAvecRetourChariot);

}  // namespace VlmDossierMedical
