#include "foundation/I_PersistanceParametresApplicatif.h"

#include "foundation/DictionnaireExtensions.h"

IPtr<IPersistanceParametresApplicatif> PersistanceParametresApplicatif() {
  return GetExtensionTypee<IPersistanceParametresApplicatif>();
}
