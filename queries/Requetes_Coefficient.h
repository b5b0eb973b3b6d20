#pragma once
// TRequetesCoefficient: the general coefficient of a service's subject in a
// class, a coefficient set, a simulation and a period. No operation raises.
// Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "tables/types/Type_Note.h"

class TXiService;
class TXiPeriodeNotation;
class TXiCoefficientGeneral;

class TRequetesCoefficient : public TRequetesXi {
  MK_CLASSE(TRequetesCoefficient);

 public:
  // References only: the base object owns them.
  TRequetesCoefficient(TXiService* AServices, TXiPeriodeNotation* APeriodesNotation,
                       TXiCoefficientGeneral* ACoefficientsGeneraux);

  // The coefficient row that applies; 0 when none.
  uint32_t NumeroCoefficientGeneral(uint32_t ANumeroService, uint32_t ANumeroSimulation,
                                    uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode);
  // Its coefficient, 256 (1.00) when there is no row.
  TypeNote CoefficientGeneral(uint32_t ANumeroService, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
                              uint32_t ANumeroPeriode);

 private:
  TXiPeriodeNotation* FPeriodesNotation;
  TXiService* FServices;
  TXiCoefficientGeneral* FCoefficientsGeneraux;
};
