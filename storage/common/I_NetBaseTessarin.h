#pragma once
// INetBaseTessarin: offered by the net base of a teacher's offline grade-book
// base. Stored tables only test whether a base supports it (older formats
// have a grade-book variant); the parameter file and the end of a read reach
// the grade-book group "TESSARIN" through it.
#include "foundation/Interface.h"

class TNetParametresTessarin;

class INetBaseTessarin : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{823756EF-A841-4645-BB20-73FEA1C9DA33}"_guid;
  // Creates the group "TESSARIN" over the base object's grade-book block and
  // adds it to the base's "PARAMBASE" datum.
  virtual void DeclarerNetParametres() = 0;
  // The group created by DeclarerNetParametres, nil before.
  virtual TNetParametresTessarin* GetNetParametres() = 0;

 protected:
  ~INetBaseTessarin() = default;
};
