#pragma once
// Resource strings of the compaction of base files through conversion
// libraries (keys "verification.<Name>").
#include "platform/Ressources.h"

extern const TResourceString ImplCompactageNetBase_RS_OuvertureImpossible;
extern const TResourceString ImplCompactageNetBase_RS_CompactageBase;
// The journal's lines on a library set aside: the description with the
// library's path, and the reason as the detail.
extern const TResourceString rsCompactageBibliothequeRefusee;
extern const TResourceString rsCompactageCheminRelatif;
extern const TResourceString rsCompactageFichierModifiableParAutrui;
extern const TResourceString rsCompactageDossierModifiableParAutrui;
