#pragma once
// The corrections after a base is read that belong to tables whose own
// units hold none: report-card titles of older versions, the subject-pupil
// relations and the test-service links of a converted base, the grid
// parameters. The sequence of corrections
// (CorrectionsApresChargement.h) calls each at its place. Each goes through
// the services of the current base and reports nothing; a refused call is
// traced and does not stop the others. Main thread only.
#include <cstdint>

struct TypeVersion;

namespace ServiceTrv_Bulletin {
// Below 10.0.0.8, every report-card model whose first-aid certificate title
// is still the old one gets the new one through the models' service.
void ConvertirIntitulesAFPS(const TypeVersion& AVersion);
}  // namespace ServiceTrv_Bulletin

namespace VlmRelationMatiereEleve {
// While the current base is being converted: the relations with no subject,
// no pupil or the default subject deleted.
void ConvertirRelationsApresChargement();
}  // namespace VlmRelationMatiereEleve

namespace ServiceTrv_SousMatiere {
// The test-service links repaired after a load.
void ConvertirDevoirsApresChargement();
}  // namespace ServiceTrv_SousMatiere

namespace ServiceTrv_ParametresGrille {
// The grid's parameters are read whole with the base and need no change
// after it: the step keeps its place in the sequence and changes nothing.
void CorrigerApresChargement();
}  // namespace ServiceTrv_ParametresGrille
