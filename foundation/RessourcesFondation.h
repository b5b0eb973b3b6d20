#pragma once
// The texts of the foundation layer. Add entries by appending to this file and
// to RessourcesFondation.cpp.
#include "platform/Ressources.h"

extern const TResourceString rsInterfaceNonSupportee;
