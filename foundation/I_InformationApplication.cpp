#include "foundation/I_InformationApplication.h"

#include "foundation/DictionnaireExtensions.h"

namespace I_InformationApplication {

IPtr<IInformationApplication> InformationApplication() { return GetExtensionTypee<IInformationApplication>(); }

}  // namespace I_InformationApplication
