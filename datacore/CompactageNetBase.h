#pragma once
// The compaction service of a persistent base: a base file that holds change
// commands journalled by an older version cannot be read as it is (commands
// are only replayed on data of the program's own version); the base hands the
// file to this service, which rewrites it in the current form, and reads it
// again when the service answers true. Main thread only.
#include "datacore/Progression.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

class ICompactageNetBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A6008EB0-EE06-45D2-81F9-82B29ADEDB32}"_guid;
  // AFichier: the base file; AAttribut: the flag read from its header;
  // AVersion: the version read from its header. True when the file was
  // converted and rewritten.
  virtual bool Compacter(const Chaine& AFichier, bool AAttribut, const TypeVersion& AVersion,
                         IProgression* AProgression) = 0;

 protected:
  ~ICompactageNetBase() = default;
};
