#pragma once
// The call wrappers of the forecast structure's services (its courses,
// alignments and the alignments' subjects) on the current base: each one
// fetches the service from the current base's list at every call, makes one
// call and answers True; False when the call raised (the getter's "Service
// non recensé %s" included) or returned an error result, the failure's text
// going to the "DebugME" trace (AppelService.h). Nothing raises. Main
// thread only; the current base number must be selected first.
#include <cstdint>

#include "platform/TableauDynamique.h"

struct TypeCoursPrevisionnel;

namespace ServiceTrv_CoursPrevisionnel {
bool SupprimerCoursPrevisionnel(uint32_t ANumeroCoursPrevisionnel);
bool ModifierSurModeleCoursPrevisionnel(uint32_t ANumeroCoursPrevisionnel, TypeCoursPrevisionnel& ACoursPrevisionnel);
// OOT_ContinuerSiErreur; no call, and True, for an empty array.
bool SupprimerTableauCoursPrevisionnel(TOpenArray<uint32_t> ATableauCours);
// The course of the forecast service (on the alignment when one is given),
// then made current in the course table's cursor: True when the cursor is
// on it, hence False for a service without durations of its own, which
// gives no course.
bool CreerCoursPrevisionnelPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement);
// The course of the forecast service, when the service and its course
// exist, deleted; True when there is none to delete.
bool SupprimerCoursPrevisionnelDuService(uint32_t ANumeroService);
}  // namespace ServiceTrv_CoursPrevisionnel

namespace ServiceTrv_AlignementPrevisionnel {
bool SupprimerAlignementPrevisionnel(uint32_t ANumeroAlignementPrevisionnel);
}  // namespace ServiceTrv_AlignementPrevisionnel

namespace ServiceTrv_AlignementMatierePrevisionnel {
bool SupprimerAlignementMatierePrevisionnel(uint32_t ANumeroAlignementMatierePrevisionnel);
}  // namespace ServiceTrv_AlignementMatierePrevisionnel
