#include "foundation/I_InformationApplicationJV.h"

#include "foundation/DictionnaireExtensions.h"

namespace I_InformationApplicationJV {

IPtr<IInformationApplicationJV> InformationApplicationJV() {
  return GetExtensionTypee<IInformationApplicationJV>();
}

}  // namespace I_InformationApplicationJV
