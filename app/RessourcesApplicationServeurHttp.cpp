#include "app/RessourcesApplicationServeurHttp.h"

const TResourceString rsDescriptionServiceServeurHttp{"app.DescriptionServiceServeurHttp", u"Service de VIRAMEL.net"};
const TResourceString rsDemarrageApplication{"app.DemarrageApplication", u"Démarrage de l'application"};
const TResourceString rsDemarrageEnService{"app.DemarrageEnService", u"Démarrage en Service"};
const TResourceString rsDemarrageManuel{"app.DemarrageManuel", u"Démarrage \"manuel\""};
const TResourceString rsArretApplication{"app.ArretApplication", u"Arrêt de l'application"};
const TResourceString rsExecutionDistanteMessage{
    "app.ExecutionDistanteMessage", u"Cette application ne peut pas être exécutée à partir d'un poste distant."};
const TResourceString rsExecutionDistanteInterdite{"app.ExecutionDistanteInterdite", u"Exécution à distance interdite!"};
const TResourceString rsCleGadgetsNonEnregistree{
    "app.CleGadgetsNonEnregistree",
    u"La clé des gadgets n'a pas pu être enregistrée : les gadgets installés cesseront à l'arrêt du programme."};
const TResourceString rsCleICalNonEnregistree{
    "app.CleICalNonEnregistree",
    u"La clé des liens de calendrier n'a pas pu être enregistrée : aucun lien de calendrier n'est donné tant "
    u"que le fichier de paramètres ne peut pas être enregistré."};
const TResourceString rsSaisieNonTransmise{
    "app.SaisieNonTransmise",
    u"Saisie non transmise au serveur principal avant l'arrêt : IdRequete : %d; Genre : %d; IdSaisie : %s"};
const TResourceString rsPortServeurPrincipalIncorrect{
    "app.PortServeurPrincipalIncorrect", u"Port du serveur principal incorrect : \"%s\" (un entier de 1 à 65535)"};
const TResourceString rsTemporaireLaisseSupprime{
    "app.TemporaireLaisseSupprime", u"Fichier temporaire d'une écriture interrompue supprimé : %s"};
const TResourceString rsSuiviConsole{"app.SuiviConsole",
                                     u"Console d'administration sur http://%s:%d/administration.serveurhttp.html"};
