#pragma once
// Whether an establishment may be deleted. The establishments service of the
// domain layer answers it; the web server runs it in its own process even
// when the main server's proxies are used, since the answer needs the whole
// local base. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class IServiceIntegriteEtablissement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}"_guid;
  // True when the establishments table allows the deletion and no article of
  // the tested tables refers to it; AReferenceParEleves tells whether pupils
  // (or the other school-life rows the service checks) refer to it.
  virtual bool EstSupprimable(uint32_t ANumeroEtablissement, bool& AReferenceParEleves) = 0;

 protected:
  ~IServiceIntegriteEtablissement() = default;
};
