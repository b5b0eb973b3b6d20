#include "web/RessourcesAdminServeurHttp.h"

const TResourceString rsConsoleSitePublie{"web.Console.SitePublie", u"Site publié"};
const TResourceString rsConsoleModificationImpossible{"web.Console.ModificationImpossible", u"Modification impossible"};

const TResourceString rsConsoleTitrePage{"web.Console.TitrePage", u"Console d\\'Administration du serveur .NET"};
