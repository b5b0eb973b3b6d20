#pragma once
// Offered by the reader of the old grade-book files, whose stored tables
// follow one another without section tags: the number of records of each
// table comes from the count header of the file's parameter block, and the
// stored tables of the school layer ask it for theirs (TNetXiTrv::LireEntete).
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IFormatter;
class TNetBase;

// The count header of an old grade book: 154 unsigned 32-bit numbers,
// little-endian, each the record count of one stored table.
constexpr int32_t cTailleEnteteComptesTessarin = 616;
using TypeEnteteComptesTessarin = std::array<uint8_t, cTailleEnteteComptesTessarin>;
// One count header per base number (the slot of a base is its number).
using TypeTableEntetesComptesTessarin = std::vector<TypeEnteteComptesTessarin>;

class IFormatterTessarinAncien : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A3C61F08-7D2B-4E95-B0F4-6E1D9C8A2B37}"_guid;
  // Takes the count header; the first call also builds the list of the
  // tables in reading order with their counts, which later calls keep.
  virtual void DefinirEntete(const TypeEnteteComptesTessarin& AEntete) = 0;
  // The count header last given.
  virtual void LireEnteteComptes(TypeEnteteComptesTessarin& AEntete) = 0;
  // The number of records of the stored table ANom in the file (0 for a
  // name the list does not hold; names compare case-sensitively).
  virtual uint32_t NombreArticles(const Chaine& ANom) = 0;
  // Reads the parameter head of the file from AFormatter into ANetBase, the
  // count header landing in ATable's slot of the base's number.
  virtual void LireParametres(IFormatter* AFormatter, TNetBase* ANetBase, TypeTableEntetesComptesTessarin& ATable) = 0;

 protected:
  ~IFormatterTessarinAncien() = default;
};
