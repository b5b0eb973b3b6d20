#include "http/fichiersinternet/RessourcesFichiersInternet.h"

const TResourceString rsHttpFichiersManquants{"http.FichiersManquants", u"Fichiers manquants :"};
const TResourceString rsHttpFichiersAlteres{"http.FichiersAlteres", u"Fichiers altérés :"};
const TResourceString rsHttpVeuillezPatienter{"http.VeuillezPatienter", u"Veuillez patienter..."};
const TResourceString rsHttpChargementSources{"http.ChargementSources", u"chargement..."};
const TResourceString rsHttpRecuperationParametres{"http.RecuperationParametres",
                                                   u"récupération des paramètres d'affichage"};
