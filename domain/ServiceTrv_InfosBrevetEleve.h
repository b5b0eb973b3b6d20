#pragma once
// The call wrapper of the exam-certificate records' service interface (the
// interface and its getter: storage/ServiceTrv_InfosBrevetEleve.h). Main
// thread only.
#include <cstdint>

namespace ServiceTrv_InfosBrevetEleve {

// Creates the pupil's record at the level, on that pillar validation (0 for
// none), through the service list of the school base object of the current
// base number as the list of open bases holds it; ANumeroCree receives the
// new record (0 when none), which becomes current in its table. True, or
// False when the call raised.
bool Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier, uint32_t& ANumeroCree);

}  // namespace ServiceTrv_InfosBrevetEleve
