#pragma once
// The service interface of the pupils' history rows, as the corrections made
// after a base is read change them. The service itself lives in the domain
// layer, which declares its other operations; storage reaches it through the
// base's list of service proxies (ServicesInvocables::Service). Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_Historique.h"

class IServiceHistorique : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{E9419A38-01D0-4547-A359-21897F1D384A}"_guid;
  // Replaces the history row's record.
  virtual void Modifier(uint32_t ANumeroHistorique, TypeHistorique& AHistorique) = 0;

 protected:
  ~IServiceHistorique() = default;
};
