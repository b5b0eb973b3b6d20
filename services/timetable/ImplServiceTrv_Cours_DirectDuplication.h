#pragma once
// The texts of the refusals that the deletion and duplication of courses
// raise (TServicePartielCoursDirect): exceptions that cross the link, their
// messages read by the callers.
#include "platform/Ressources.h"

// Supprimer with the option cRaiseSiErreur when a course was refused.
extern const TResourceString rsSuppressionCoursRefuseeRaiseSiErreur;
// CoursFilsEnSimples when the emptied parent may not be deleted.
extern const TResourceString rsCoursPereRefuseALaSuppression;
// Dupliquer over no week.
extern const TResourceString rsDuplicationCoursDomaineVide;
// Dupliquer of a placed course into a duplicate left without placed week.
extern const TResourceString rsDuplicataCoursPlaceSurDomaineCoursVide;
// Dupliquer of a parent one of whose children gave no duplicate.
extern const TResourceString rsDuplicataPereAbandonneFilsRefuse;
