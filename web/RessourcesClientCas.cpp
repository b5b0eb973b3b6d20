#include "web/RessourcesClientCas.h"

const TResourceString rsClientCasBibliothequeXml{
    "clientcas.BibliothequeXml", u"La version de Microsoft XML Core Services (MSXML) sur ce poste est trop ancienne."};
const TResourceString rsClientCasBibliothequeXmlMiseAJour{
    "clientcas.BibliothequeXmlMiseAJour",
    u"Appliquez les mises à jour du système, facultatives comprises, ou installez une version plus récente de la "
    u"bibliothèque XML (libxml2) depuis le site de son éditeur."};
const TResourceString rsClientCasUrlServeurAbsente{"clientcas.UrlServeurAbsente",
                                                   u"L'URL du serveur CAS n'est pas renseignée."};
const TResourceString rsClientCasUrlClientIncorrecte{
    "clientcas.UrlClientIncorrecte", u"L'URL publique définie dans la configuration \"Avec CAS\" n'est pas valide."};
const TResourceString rsClientCasUrlServeurNonHttps{
    "clientcas.UrlServeurNonHttps",
    u"L'URL du serveur CAS \"%s\" doit commencer par https:// : les réponses d'un serveur CAS en http peuvent être "
    u"falsifiées en chemin (l'option AutoriserServeurCasHttp le permet malgré tout)."};
const TResourceString rsClientCasAutoritesIllisibles{
    "clientcas.AutoritesIllisibles",
    u"Le fichier des autorités de certification du serveur CAS \"%s\" ne peut pas être lu."};
const TResourceString rsClientCasDemarrageImpossible{"clientcas.DemarrageImpossible",
                                                     u"Impossible de démarrer le ServiceCAS : %s"};
const TResourceString rsClientCasDemarrageImpossibleTitre{
    "clientcas.DemarrageImpossibleTitre", u"L'intégration de VIRAMEL.net dans un ENT avec CAS n'a pas pu démarrer."};

const TResourceString rsClientCasTicketNonTrouve{"clientcas.TicketNonTrouve", u"Ticket CAS non trouvé dans l'URL %s"};
const TResourceString rsClientCasTicketDejaValide{"clientcas.TicketDejaValide",
                                                  u"Ce ticket CAS a déjà été présenté : un ticket ne sert qu'une fois."};
const TResourceString rsClientCasNumeroUaiAbsent{"clientcas.NumeroUaiAbsent",
                                                 u"Le numéro UAI de l'établissement n'est pas renseigné."};
const TResourceString rsClientCasErreurServeur{"clientcas.ErreurServeur", u"Erreur du serveur CAS : %1:s (%0:s)"};
const TResourceString rsClientCasFormatSaml{"clientcas.FormatSaml", u"La réponse n'est dans un format SAML reconnu"};
const TResourceString rsClientCasRejetMotif{"clientcas.RejetMotif",
                                            u"Le serveur CAS a rejeté le ticket CAS pour le motif : %s"};
const TResourceString rsClientCasRejetCode{"clientcas.RejetCode",
                                           u"Le serveur CAS a rejeté le ticket CAS avec le code \"%s\"."};
const TResourceString rsClientCasStatutAbsent{"clientcas.StatutAbsent",
                                              u"La réponse du serveur CAS ne contient aucun code de statut."};
const TResourceString rsClientCasInResponseTo{
    "clientcas.InResponseTo",
    u"La réponse du serveur CAS ne répond pas à la demande de validation envoyée (InResponseTo \"%s\")."};
const TResourceString rsClientCasRecipient{"clientcas.Recipient",
                                           u"La réponse du serveur CAS est destinée à une autre adresse (Recipient \"%s\")."};
const TResourceString rsClientCasAudience{
    "clientcas.Audience", u"L'assertion du serveur CAS est destinée à un autre service (Audience \"%s\")."};
const TResourceString rsClientCasExpiree{"clientcas.Expiree",
                                         u"L'assertion du serveur CAS a expiré (NotOnOrAfter \"%s\")."};
const TResourceString rsClientCasDateIllisible{
    "clientcas.DateIllisible", u"La date de validité de l'assertion du serveur CAS est illisible (NotOnOrAfter \"%s\")."};
const TResourceString rsClientCasIdentifiantIntrouvable{"clientcas.IdentifiantIntrouvable",
                                                        u"L'identifiant de l'utilisateur est introuvable."};
const TResourceString rsClientCasAttributManquant{
    "clientcas.AttributManquant", u"Le serveur CAS doit être configuré pour renvoyer un attribut \"%s\"."};
const TResourceString rsClientCasAucunAttribut{"clientcas.AucunAttribut", u"Or aucun attribut n'a été renvoyé."};
const TResourceString rsClientCasUnAttribut{"clientcas.UnAttribut", u"Or seul l'attribut \"$1\" a été renvoyé"};
const TResourceString rsClientCasDeuxAttributs{"clientcas.DeuxAttributs",
                                               u"Or les attributs renvoyés sont \"$1\" et \"$2\"."};
const TResourceString rsClientCasNAttributs{"clientcas.NAttributs",
                                            u"Or les attributs renvoyés sont \"$1\", \"$2\" et \"$3\"."};
const TResourceString rsClientCasAucunEspace{
    "clientcas.AucunEspace", u"Aucun espace n'est accessible (l'attribut CAS \"%0:s\" a pour valeur %1:s)."};
const TResourceString rsClientCasFormatDateNaissance{"clientcas.FormatDateNaissance",
                                                     u"Erreur du format de la date de naissance"};
const TResourceString rsClientCasEchecAuthentification{"clientcas.EchecAuthentification",
                                                       u"Échec de l'authentification avec CAS : "};
const TResourceString rsClientCasUrlInconnue{"clientcas.UrlInconnue", u"Url inconnue \"%s\""};

const TResourceString rsClientCasTitreReussite{"clientcas.TitreReussite",
                                               u"L'authentification par le serveur CAS a réussi"};
const TResourceString rsClientCasTitreDoubleAuthentification{"clientcas.TitreDoubleAuthentification",
                                                             u"Première connexion. Il faut vous authentifier."};
const TResourceString rsClientCasTitreErreur{"clientcas.TitreErreur",
                                             u"Échec de l'authentification par le serveur CAS %s :"};
const TResourceString rsClientCasTitreAccueil{"clientcas.TitreAccueil",
                                              u"Test d'authentification par le serveur CAS %s"};
const TResourceString rsClientCasLienAuthentification{"clientcas.LienAuthentification",
                                                      u"Page d'authentification du serveur CAS"};
const TResourceString rsClientCasLienDeconnexion{"clientcas.LienDeconnexion", u"Page de déconnexion du serveur CAS"};
const TResourceString rsClientCasExplicationDeconnexion{
    "clientcas.ExplicationDeconnexion",
    u"(cela supprime le cookie créé à l'authentification, obligeant ainsi à s'authentifier à nouveau)"};
const TResourceString rsClientCasTitreEcho{"clientcas.TitreEcho", u"Echo"};
const TResourceString rsClientCasTitreDebogage{"clientcas.TitreDebogage", u"Authentification par le serveur CAS"};
const TResourceString rsClientCasDebogageTicket{"clientcas.DebogageTicket", u"Ticket CAS :"};
const TResourceString rsClientCasDebogageIdentifiant{"clientcas.DebogageIdentifiant", u"Identifiant CAS :"};
const TResourceString rsClientCasDebogageAttributs{"clientcas.DebogageAttributs", u"Attributs CAS reçus :"};
const TResourceString rsClientCasDebogageEspaces{"clientcas.DebogageEspaces", u"Espaces accessibles :"};
const TResourceString rsClientCasDebogageReponse{"clientcas.DebogageReponse", u"Réponse complète du serveur CAS :"};
const TResourceString rsClientCasServeurArrete{"clientcas.ServeurArrete",
                                               u"Le serveur HTTP pour l'authentification avec CAS s'est arrêté."};
