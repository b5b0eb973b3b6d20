#pragma once
// TMKFactoryGUID: new GUIDs from the system's generator, as a value, in the
// braced text form, or as 32 hexadecimal digits. Any thread.
#include "foundation/ClasseFinalisable.h"
#include "platform/Guid.h"

class TMKFactoryGUID : public TClasseNonInstanciable {
  MK_CLASSE(TMKFactoryGUID);

 public:
  // Raises EOSError when the system's generator fails.
  static TGUID CreateTGUID();
  // "{9F05F894-1D75-4419-9290-49726A62FAA8}": 38 characters, upper case.
  static Chaine CreateGUID();
  // The 16 bytes in memory order, high nibble first: 32 characters of
  // "0123456789ABCDEF".
  static Chaine CreateGUIDHexa();
};
