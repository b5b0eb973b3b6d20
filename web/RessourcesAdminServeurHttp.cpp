#include "web/RessourcesAdminServeurHttp.h"

const TResourceString rsConsoleSitePublie{"web.Console.SitePublie", u"Site publié"};
const TResourceString rsConsoleModificationImpossible{"web.Console.ModificationImpossible", u"Modification impossible"};

const TResourceString rsConsoleTitrePage{"web.Console.TitrePage", u"Console d'Administration du serveur .NET"};

const TResourceString rsConsoleSansCompte{
    "web.Console.SansCompte",
    u"Console d'administration : aucune connexion n'est possible tant que le compte administrateur de la base des "
    u"utilisateurs n'a pas de mot de passe d'au moins 8 caractères."};
