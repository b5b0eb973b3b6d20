#pragma once
// The program's registry of working directories: the directory the program
// keeps for a purpose ("ARCHIVAGE", "SAUVEGARDE"), registered in the
// extension registry under its GUID. The automatic-task settings of a base
// ask it for the default archive and backup directories.
#include "foundation/Interface.h"
#include "platform/Texte.h"

class IRegistreRepertoires : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5C2E8B61-0F4D-4A37-9E21-7B3D6A94C8F0}"_guid;
  // The directory kept under AClef; empty when none is.
  virtual Chaine GetRepertoire(const Chaine& AClef) = 0;

 protected:
  ~IRegistreRepertoires() = default;
};

namespace I_RegistreRepertoires {

// The directory registered under AClef by the registry of the extension
// registry; empty without a registry.
Chaine Repertoire(const Chaine& AClef);

}  // namespace I_RegistreRepertoires
