#include "web/RessourcesWeb.h"

const TResourceString rsWebErreurDechiffrementICal{"web.ErreurDechiffrementICAL", u"Erreur de déchiffrement ICAL"};
const TResourceString rsWebBase64Incorrect{"web.Base64Incorrect", u"Valeur Base64 incorrecte"};
const TResourceString rsWebCheminTropLong{"web.CheminTropLong",
                                          u"Le chemin est trop long pour être chiffré (99999 caractères au plus)"};

const TResourceString rsWebEspace{"web.Espace", u"Espace"};
const TResourceString rsWebEspaceProfesseurs{"web.EspaceProfesseurs", u"Professeurs"};
const TResourceString rsWebEspaceParents{"web.EspaceParents", u"Parents"};
const TResourceString rsWebEspaceEleves{"web.EspaceEleves", u"Élèves"};
const TResourceString rsWebEspaceEntreprise{"web.EspaceEntreprise", u"Entreprise"};
const TResourceString rsWebEspaceAcademie{"web.EspaceAcademie", u"Académie"};
const TResourceString rsWebEspaceVieScolaire{"web.EspaceVieScolaire", u"Vie scolaire"};

const TResourceString rsWebSaisieNonAutorisee{"web.SaisieNonAutorisee", u"Vous n'avez pas l'autorisation nécessaire."};

const TResourceString rsWebAnneeScolaire{"web.AnneeScolaire", u"Année scolaire"};
