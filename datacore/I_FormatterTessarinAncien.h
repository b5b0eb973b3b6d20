#pragma once
// Offered by the reader of the old grade-book files, whose stored tables
// follow one another without section tags: the number of records of each
// table comes from the counts of the file's parameter block, and the stored
// tables of the school layer ask it for theirs (TNetXiTrv::LireEntete).
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IFormatterTessarinAncien : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A3C61F08-7D2B-4E95-B0F4-6E1D9C8A2B37}"_guid;
  // The number of records of the stored table ANom in the file.
  virtual uint32_t NombreArticles(const Chaine& ANom) = 0;

 protected:
  ~IFormatterTessarinAncien() = default;
};
