#pragma once
// The serialiser that the stored tables use for a stored record type
// (field by field when AOptions.Type is set, raw bytes otherwise), for tests
// that write a stored record alone.
#include "datacore/NetDonnee.h"
#include "foundation/InfoParametreServiceInvocable.h"

class TSerialisateurStockeEssai : public TCustomNetTable {
 public:
  using TCustomNetTable::SerialisateurStocke;
};

inline IPtr<ISerialisateurParametre> SerialisateurStockeEssai(const TTypeInfo* ATypeStocke,
                                                             const TypeOptionsStockage& AOptions) {
  return TSerialisateurStockeEssai::SerialisateurStocke(ATypeStocke, AOptions);
}
