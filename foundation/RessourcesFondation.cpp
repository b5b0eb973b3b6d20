#include "foundation/RessourcesFondation.h"

const TResourceString rsInterfaceNonSupportee{"fondation.InterfaceNonSupportee",
                                              u"Interface non supportée"};
