#pragma once
// Resource strings of the teaching and school-life tables (keys
// "enseignement.<Name>"). Several units of this layer add their entries here:
// append, never rewrite.
#include "platform/Ressources.h"
