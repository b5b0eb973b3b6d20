#pragma once
// The items (vaccinations, allergies, restrictions) that a pupil's medical
// file holds, on the current base. Main thread only.
#include <cstdint>

namespace VlmRelationDossierInfoMedical {

// True when both numbers are given and the file holds the item; found
// through the relation table's cursor, whose current article is put back.
bool ExisteRelation(uint32_t ANumeroDossierMedical, uint32_t ANumeroInfoMedicale);

}  // namespace VlmRelationDossierInfoMedical
