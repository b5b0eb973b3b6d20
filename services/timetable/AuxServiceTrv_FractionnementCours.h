#pragma once
// Course splitting: a course keeps some of its weeks and a new fraction of
// it (a duplicate sharing its IdentifiantCours) takes the others, unplaced
// on the weeks where the course did not take place. Done by the course
// rules (TServicePartielCoursDirect) in one transaction, compaction locked
// meanwhile. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/Ressources.h"
#include "services/interfaces/Types_TraitementEmploiDuTemps.h"

class TServicePartielCoursDirect;

// "Le domaine de fractionnement est incomplet."
extern const TResourceString rsDomaineFractionnementIncomplet;

namespace AuxServiceTrv_FractionnementCours {

// The course ACours keeps the weeks of ADomaine, a new fraction (ANumeroCree)
// takes its other potential weeks; a child is split through its parent.
// {CODE_REFUS_COURS_INEXISTANT} for a course that does not exist;
// EArgumentInvalide when ADomaine is not a union of periods of the course's
// calendar. Nothing changes, and nothing is refused, when the split does
// not apply to the course and the domain. With a refusal everything is
// undone and ANumeroCree is 0.
TypeRefus Fractionner(TServicePartielCoursDirect& AService, uint32_t ACours, const TypeDomaine& ADomaine,
                      uint32_t& ANumeroCree);

// The weeks of ADomainePeriode on which a course of the calendar
// ACalendrier is split: those the calendar's periods cover.
TypeDomaine DomaineDeFractionPourCalendrier(TServicePartielCoursDirect& AService, const TypeDomaine& ADomainePeriode,
                                            uint32_t ACalendrier);

}  // namespace AuxServiceTrv_FractionnementCours
