#include "web/RessourcesPublication.h"

const TResourceString rsPublicationParametresReseauInaccessibles{
    "publication.ParametresReseauInaccessibles", u"Impossible d'accéder aux paramètres réseau (0x%.8x) : %s"};
const TResourceString rsPublicationProfilProfesseurs{"publication.ProfilProfesseurs", u"Professeurs"};
const TResourceString rsPublicationProfilEleves{"publication.ProfilEleves", u"Élèves"};
const TResourceString rsPublicationProfilParents{"publication.ProfilParents", u"Parents"};
const TResourceString rsPublicationProfilMaitresDeStage{"publication.ProfilMaitresDeStage",
                                                        u"Entreprise (Maîtres de stage)"};
const TResourceString rsPublicationProfilInspecteurs{"publication.ProfilInspecteurs",
                                                     u"Académie (Inspecteurs pédagogiques)"};
const TResourceString rsPublicationProfilPersonnels{"publication.ProfilPersonnels", u"Vie Scolaire (Personnels)"};

const TResourceString rsPublicationNonConnecte{"publication.NonConnecte",
                                               u"Le Serveur HTTP n'est pas connecté au Serveur."};
const TResourceString rsPublicationDemarrageServeurHttp{
    "publication.DemarrageServeurHttp", u"Démarrage du ServeurHttp sur le port \"%s\" et sur l'interface %s"};
const TResourceString rsPublicationEchecServeurHttp{
    "publication.EchecServeurHttp", u"Impossible de démarrer le ServeurHttp sur le port \"%s\" et sur l'interface %s"};
const TResourceString rsPublicationPortOccupeTitre{
    "publication.PortOccupeTitre",
    u"Le port HTTP \"%s\" , définit pour la publication de VIRAMEL.net, est déjà utilisé par une autre application"};
const TResourceString rsPublicationPortOccupeMessage{"publication.PortOccupeMessage",
                                                     u"Vous pouvez le modifier dans \"%s\"."};
const TResourceString rsPublicationEcranParametres{"publication.EcranParametres", u"Paramètres de publication"};
const TResourceString rsPublicationEcranAvecCas{"publication.EcranAvecCas", u"Intégration dans un ENT > Avec CAS"};
const TResourceString rsPublicationEcranSansCas{"publication.EcranSansCas", u"Intégration dans un ENT > Sans CAS"};
const TResourceString rsPublicationCasMemePortJournal{
    "publication.CasMemePortJournal",
    u"Impossible de démarrer le ServiceCAS sur le même port \"%s\" que celui définit pour le .net"};
const TResourceString rsPublicationMemePortTitre{
    "publication.MemePortTitre",
    u"Le port HTTP définit pour l'intégration de VIRAMEL.net dans un ENT est le même que celui définit pour la "
    u"publication de VIRAMEL.net."};
const TResourceString rsPublicationMsgErreurPublicationSurLeMemePortCAS{
    "publication.MsgErreurPublicationSurLeMemePortCAS",
    u"Vous pouvez modifier l'un des deux ports dans \"Paramètres de publication\" ou dans "
    u"\"Intégration dans un ENT > Avec CAS\"."};
const TResourceString rsPublicationCasMemePortServiceWebJournal{
    "publication.CasMemePortServiceWebJournal",
    u"Impossible de démarrer le ServiceCAS sur le même port \"%s\" que celui définit pour le ServiceWeb"};
const TResourceString rsPublicationMemePortENTTitre{
    "publication.MemePortENTTitre",
    u"Les ports HTTP définit pour l'intégration de VIRAMEL.net dans un ENT avec CAS et sans CAS sont les mêmes."};
const TResourceString rsPublicationMsgErreurPublicationENTSurLeMemePort{
    "publication.MsgErreurPublicationENTSurLeMemePort",
    u"Vous pouvez modifier l'un des deux ports dans \"Intégration dans un ENT > Avec CAS\" ou dans "
    u"\"Intégration dans un ENT > Sans CAS\"."};
const TResourceString rsPublicationServiceWebMemePortJournal{
    "publication.ServiceWebMemePortJournal",
    u"Impossible de démarrer le ServiceWeb sur le même port \"%s\" que celui définit pour le .net"};
const TResourceString rsPublicationMsgErreurPublicationSurLeMemePort{
    "publication.MsgErreurPublicationSurLeMemePort",
    u"Vous pouvez modifier l'un des deux ports dans \"Paramètres de publication\" ou dans "
    u"\"Intégration dans un ENT > Sans CAS\"."};
const TResourceString rsPublicationClientCasAbsent{
    "publication.ClientCasAbsent",
    u"Impossible de démarrer le ServiceCAS : l'authentification par un serveur CAS n'est pas disponible dans ce "
    u"serveur."};
const TResourceString rsPublicationClientCasAbsentTitre{
    "publication.ClientCasAbsentTitre",
    u"L'intégration de VIRAMEL.net dans un ENT avec CAS n'est pas disponible."};
const TResourceString rsPublicationServiceWebAbsent{
    "publication.ServiceWebAbsent",
    u"Le ServiceWeb pour L'ENT n'est pas disponible dans ce serveur : il n'est pas démarré."};
const TResourceString rsPublicationDemarrageServiceWeb{"publication.DemarrageServiceWeb",
                                                       u"Démarrage du ServiceWeb pour L'ENT sur le port %s"};
const TResourceString rsPublicationEchecServiceWeb{"publication.EchecServiceWeb",
                                                   u"Impossible de démarrer le ServiceWeb sur le port %s"};
const TResourceString rsPublicationServiceWebPortOccupeTitre{
    "publication.ServiceWebPortOccupeTitre",
    u"Le port HTTP \"%s\", définit pour l'intégration de VIRAMEL.net dans un ENT, est déjà utilisé par une autre "
    u"application"};
const TResourceString rsPublicationEnClair{
    "publication.EnClair",
    u"Attention : la publication sur l'interface %s n'est pas limitée à la machine et les échanges circulent en "
    u"clair ; avant la connexion d'un utilisateur, rien ne les protège."};
const TResourceString rsPublicationDemarrageOK{"publication.DemarrageOK", u"Démarrage OK."};
const TResourceString rsPublicationEchecDemarrage{"publication.EchecDemarrage", u"Echec du démarrage."};
const TResourceString rsPublicationCategorieAnalyse{"publication.CategorieAnalyse", u"Analyse"};
const TResourceString rsPublicationPrioriteInformations{"publication.PrioriteInformations", u"Informations"};
const TResourceString rsPublicationPrioriteAnomalie{"publication.PrioriteAnomalie", u"Anomalie"};
const TResourceString rsPublicationSource{"publication.Source", u"Publication"};
const TResourceString rsPublicationCryptageCASDesactive{
    "publication.CryptageCASDesactive",
    u"Attention : le chiffrement des échanges avec le connecteur CAS est désactivé ; ses messages et les jetons de "
    u"connexion qu'il reçoit circulent en clair."};

const TResourceString rsPublicationSuiviEspaces{"publication.SuiviEspaces", u"Espaces publiés sur %s : %s"};
const TResourceString rsPublicationSuiviToutesAdresses{"publication.SuiviToutesAdresses",
                                                       u"%s et les autres adresses de la machine"};
const TResourceString rsPublicationSuiviAucunEspace{"publication.SuiviAucunEspace",
                                                    u"aucun, la base n'en publie aucun"};
const TResourceString rsPublicationSuiviEchec{"publication.SuiviEchec",
                                              u"La publication des espaces n'a pas démarré : %s"};
const TResourceString rsPublicationSuiviSansPublicationAutomatique{
    "publication.SuiviSansPublicationAutomatique",
    u"Rien n'est publié : la publication automatique est arrêtée (AUTOPUBLICATION sous OPTIONS du groupe "
    u"PARAMETRESPUBLICATION du fichier de paramètres)."};
