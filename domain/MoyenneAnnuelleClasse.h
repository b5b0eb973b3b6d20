#pragma once
// The annual average of a class in a subject group, as the yearly history
// files it beside each pupil's: over the services of the class whose
// subject belongs to the group. Main thread only.
#include <cstdint>

#include "tables/types/Type_Note.h"

namespace ServiceTrv_RelationPeriodeNotationService {

// The class under the classes' cursor of the current base. Each pupil of
// the class over the school year has one yearly average in the group: the
// average, each with weight 1.00, of his yearly averages (plain and net) in
// the class's subject services of that group (of the teacher
// ANumeroProfesseur, every teacher for 0). The class averages are the plain
// averages of those of its pupils, unrounded; special codes never count, so
// a class without any mark gives -2 (cNoteIndefinie). The hyper average is
// never filled (-2). The yearly selection is set for the computation and
// the selection in force is put back, also when the computation raises.
void CalculerMoyenneAnnuelleClasse(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur, TypeNote& AMoyenneBrute,
                                   TypeNote& AMoyenneNette, TypeNote& AHyperMoyenne);

}  // namespace ServiceTrv_RelationPeriodeNotationService
