#pragma once
// The general coefficients (the weight of a subject in the general average
// for a class, a coefficient set or a simulation, and a period), as the
// general averages look them up; their service is declared with its getter
// in services/interfaces/decl/ServiceTrv_CoefficientGeneral.svc. Main thread
// only.
#include <cstdint>

#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"

namespace ServiceTrv_CoefficientGeneral {

// Whether a general coefficient applies to the current service; when it
// does, its row is current in the coefficients' cursor (the caller reads its
// Coefficient). ANumeroJeuCoefficient 0: no set.
bool CoefficientGeneralExiste(uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode);
// The row that applies to the service; 0 when none. A group service without
// class has one only without a coefficient set and when its class parts all
// resolve to the same row.
uint32_t NumeroCoefficientGeneralDuService(uint32_t ANumeroService, uint32_t ANumeroSimulation,
                                           uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode);

}  // namespace ServiceTrv_CoefficientGeneral

// The links between school exams and meta-subjects (a paper of the exam).
class TRelationExamenScolaireMetaMatiere {
 public:
  TRelationExamenScolaireMetaMatiere() = delete;

  // The link of that exact pair in the current base; 0 when none.
  static uint32_t GetNumero(uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire);
};
