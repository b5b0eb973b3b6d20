#pragma once
// Resource strings of the stream transfer, the download of the published
// base and the local base cache (keys "lien.<Name>").
#include "platform/Ressources.h"

extern const TResourceString rsLienPasDeGestionnaireTransfertFlux;
extern const TResourceString rsLienTailleFluxRefusee;
extern const TResourceString rsLienMorceauFluxInvalide;
extern const TResourceString rsLienTransfertFluxEnCoursParametres;
extern const TResourceString rsLienDechiffrementCleAES;
extern const TResourceString rsLienFichierCacheInvalide;
