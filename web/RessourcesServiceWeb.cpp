#include "web/RessourcesServiceWeb.h"

const TResourceString rsServiceWebAdresseNonAutorisee{"web.ServiceWebAdresseNonAutorisee", u"Adresse IP : %s non autorisée."};
const TResourceString rsServiceWebAdresseSuspendue{"web.ServiceWebAdresseSuspendue", u"Votre adresse IP est provisoirement suspendue!"};
const TResourceString rsServiceWebNonPublie{"web.ServiceWebNonPublie", u"Non publié"};
const TResourceString rsServiceWebRequeteInconnue{"web.ServiceWebRequeteInconnue", u"Requête inconnue"};
const TResourceString rsServiceWebIdentifiantNonRenseigne{"web.ServiceWebIdentifiantNonRenseigne", u"Identifiant ou mot de passe non renseigné"};
const TResourceString rsServiceWebIdentifiantInconnu{"web.ServiceWebIdentifiantInconnu", u"Erreur authentification : Identifiant inconnu"};
const TResourceString rsServiceWebErreurIdentification{"web.ServiceWebErreurIdentification", u"Erreur authentification : Erreur identification"};
const TResourceString rsServiceWebChallengeInconnu{"web.ServiceWebChallengeInconnu", u"Erreur authentification : Challenge inconnu"};
const TResourceString rsServiceWebAlgorithmeInconnu{"web.ServiceWebAlgorithmeInconnu", u" Algorithme inconnu"};
const TResourceString rsServiceWebOpaquesDifferentes{"web.ServiceWebOpaquesDifferentes", u" Les valeurs opaques émises et recues sont différentes"};
const TResourceString rsServiceWebCompteurNonceFaux{"web.ServiceWebCompteurNonceFaux", u" Le compteur de nonce est faux"};
const TResourceString rsServiceWebContentLengthManquant{"web.ServiceWebContentLengthManquant", u" Il manque la zone Content-Length"};
const TResourceString rsServiceWebRequeteInvalide{"web.ServiceWebRequeteInvalide", u"Requête invalide."};
const TResourceString rsServiceWebDemandeBasic{"web.ServiceWebDemandeBasic", u"Demande Basic"};
const TResourceString rsServiceWebDemandeDigestPremiere{"web.ServiceWebDemandeDigestPremiere", u"Demande Digest : Première identification"};
const TResourceString rsServiceWebDemandeDigestRedemande{"web.ServiceWebDemandeDigestRedemande", u"Demande Digest : Redemande authentification"};
const TResourceString rsServiceWebDemandeDigestMotif{"web.ServiceWebDemandeDigestMotif", u"Demande Digest (%d)"};
