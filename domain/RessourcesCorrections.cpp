#include "domain/RessourcesCorrections.h"

const TResourceString rsCorrectionsControleFichiers{"corrections.ControleFichiers", u"Contrôle des fichiers"};
const TResourceString rsCorrectionsEchecEtape{"corrections.EchecEtape", u"%0:s : %1:s"};
const TResourceString rsOrientationsChargementInterrompu{"orientations.ChargementInterrompu",
                                                         u"Orientations par défaut : chargement interrompu : %0:s"};
const TResourceString rsOrientationsNoeudIntrouvable{"orientations.NoeudIntrouvable", u"Noeud \"%s\" introuvable"};
