#include "domain/RessourcesCorrections.h"

const TResourceString rsCorrectionsControleFichiers{"corrections.ControleFichiers", u"Contrôle des fichiers"};
const TResourceString rsCorrectionsEchecEtape{"corrections.EchecEtape", u"%0:s : %1:s"};
const TResourceString rsOrientationsChargementInterrompu{"orientations.ChargementInterrompu",
                                                         u"Orientations par défaut : chargement interrompu : %0:s"};
const TResourceString rsCorrectionsIntituleAFPSAncien{"corrections.IntituleAFPSAncien",
                                                      u"Titulaire de l'Attestation de Formation aux Premiers Secours"};
const TResourceString rsCorrectionsIntituleAFPSNouveau{
    "corrections.IntituleAFPSNouveau", u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\""};
const TResourceString rsOrientationsNoeudIntrouvable{"orientations.NoeudIntrouvable", u"Noeud \"%s\" introuvable"};
