#pragma once
// The texts of the work done on a base around its loading: the corrections
// after a base is read and the default orientations of a new base.
#include "platform/Ressources.h"

extern const TResourceString rsCorrectionsControleFichiers;
extern const TResourceString rsCorrectionsEchecEtape;
extern const TResourceString rsOrientationsChargementInterrompu;
extern const TResourceString rsOrientationsNoeudIntrouvable;
