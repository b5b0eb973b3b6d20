#pragma once
// Offered by the mappings whose stored records can be handed to an SQL
// database: the table's description, and one stored record as a row of
// values. Main thread only.
#include "foundation/Interface.h"

class TStructureTable;
class TValeursStructureTable;

class IGestionStructure : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3E8B5D27-61C4-4F0A-9B7D-2C5E8A14F6D3}"_guid;
  // Fills the description; True when the table has one.
  virtual bool DeclarerStructure(TStructureTable& AStructure) = 0;
  // The values of the stored record AEnregistrement (the mapping's stored
  // record type) into the row.
  virtual void RemplirValeurs(TValeursStructureTable& AValeurs, const void* AEnregistrement) = 0;

 protected:
  ~IGestionStructure() = default;
};
