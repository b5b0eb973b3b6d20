#pragma once
// The annual appreciations of the current pupil (the pupils' cursor of the
// current base), as the brevet and school-record pages look for them: by
// meta-subject (0: the general one) and level; and who may enter those of
// an exam discipline. Main thread only.
#include <cstdint>

namespace VlmAppreciationAnnuelle {

// True when the current pupil has an annual appreciation of that
// meta-subject (0: his general one) at that level, not tied to a service;
// that row is then the current row of the annual appreciations (the cursor
// is left on it, as the caller writes it next). False, the cursor
// untouched, without current base, pupil or level, or without such a row.
bool ChercherAppreciationAnnuelle(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau);

// The teacher may enter the pupil's annual appreciation of the exam
// discipline in the class: he teaches him a subject service of it there, or
// he is a principal teacher of the class whose web profile lets a principal
// teacher modify the other teachers' appreciations. Every cursor is put
// back.
bool ProfesseurSaisitDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve,
                                uint32_t ANumeroClasse);

}  // namespace VlmAppreciationAnnuelle
