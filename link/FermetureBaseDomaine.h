#pragma once
// What closing a base (or failing to read one) asks of the domain layer,
// which the link cannot reach: the program-wide punishment and sanction list
// criteria go back to their defaults, and the closed base's list of course
// numbers kept by the course-cancellation calls is emptied. The domain layer
// registers its object in the extension registry under the interface's GUID
// when the program starts; without it, nothing is called. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class IFermetureBaseDomaine : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{DD7A18EB-BBA7-4048-8809-D681873C8411}"_guid;
  virtual void ReinitialiserCriteresPunitionsEtSanctions() = 0;
  // ANumeroBase: the rank of the base in the list of open bases.
  virtual void ViderNumerosCoursDeBase(int32_t ANumeroBase) = 0;

 protected:
  ~IFermetureBaseDomaine() = default;
};

// The calls, each doing nothing when the domain layer is not registered.
namespace FermetureBaseDomaine {

void ReinitialiserCriteresPunitionsEtSanctions();
void ViderNumerosCoursDeBase(int32_t ANumeroBase);

}  // namespace FermetureBaseDomaine
