#pragma once
// The document headers of a school base: the common headers table, which
// keeps the number of the base's main header, seen by the school tables as
// the default letter header of their new rows (report templates, base
// establishments, report cards). Main thread only.
#include <cstdint>

#include "tables/communication/TableCP_Entete.h"

class TXiEntete : public TXiEnteteCP {
  MK_CLASSE(TXiEntete);

 public:
  TXiEntete();

  // The header that new rows of other tables take: the main header, 0 when
  // none is registered yet.
  uint32_t NumeroEnteteParDefaut() const { return NumeroEntetePrincipal(); }
};
