#pragma once
// The link of a teaching service with a grading period, made with the
// activity and settings it must start with: a service with both a class and
// a group gets none (it follows its group-only twin's); a subject service
// is active unless the period is closed for it; a sub-subject service is
// active only when its parent is too, and takes its parent's choice of
// counting only the marks above 10. A link that exists already is left as
// it is. Called for every service when a period is created, and for a new
// service. The links' service is reached through the base's list of
// services, so a remote list sees the same calls. Main thread only.
#include <cstdint>

class TBaseXiTrv;

// EExceptionArticleInexistant when the service does not exist; the links'
// service's refusals pass through unchanged (the caller's transaction
// undoes what was made).
void LierServiceAPeriodeNotation(TBaseXiTrv& ABase, uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService);
