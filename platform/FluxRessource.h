#pragma once
// A resource of a module, read as a read-only memory stream. On this system
// a module's resources are files in the module's resource folder, one
// sub-folder per resource type, both named in capitals:
//   <module folder>/<TYPE>/<NAME>      e.g. .../ressources/RCDATA/CHAINES
// Numbered standard types go by their Windows names ("RCDATA" for RT_RCDATA).
// Names and types are single names: one holding a separator or a drive, or
// "." or "..", is not found.
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Flux.h"

// "Ressource %s introuvable", with the resource's name.
MK_EXCEPTION(EResNotFound, Exception);

class TResourceStream : public TCustomMemoryStream {
  MK_CLASSE(TResourceStream);

 public:
  // Reads the whole resource; raises EResNotFound when the module has none
  // of that name and type.
  TResourceStream(const Chaine& AModule, const Chaine& ANom, const Chaine& AType);
  // Raises EStreamError: a resource cannot be written.
  int32_t Write(const void* ABuffer, int32_t ACount) override;

 private:
  std::vector<uint8_t> FDonnees;
};
