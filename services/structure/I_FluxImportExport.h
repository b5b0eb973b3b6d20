#pragma once
// A file that an import reads: its description for the person choosing what
// to import, its name, the stream it is read from and its date. The object
// that implements it owns the stream; callers only read through it.
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TStream;

class IFluxImportExport : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{981DE463-F41F-4F5D-9EEE-DD4BBD199869}"_guid;
  // A text table of what the file holds, one line per item.
  virtual Chaine GetDescription() = 0;
  virtual Chaine GetNomFichier() = 0;
  virtual TStream* GetFlux() = 0;
  // 0 when the file carries no date.
  virtual TDateTime GetDate() = 0;

 protected:
  ~IFluxImportExport() = default;
};
