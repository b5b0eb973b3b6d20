#pragma once
// The product's program-wide pointers to base objects, kept by the list of
// open bases: the array of base objects by base number, then the school
// base object of base 0.
#include "datacore/MajGlobalesTablesXi.h"

class TMajGlobalesTablesXiViramel : public TMajGlobalesTablesXi {
  MK_CLASSE(TMajGlobalesTablesXiViramel);

 protected:
  void DeclarerGlobales() override;
};
