#include "http/RessourcesServeurHttp.h"

const TResourceString rsHttpDemarrage{"http.Demarrage", u"Démarrage"};
const TResourceString rsHttpFichiersExternesAAnalyser{"http.FichiersExternesAAnalyser",
                                                       u"%d fichiers externes à analyser"};
const TResourceString rsHttpCreationSurBroadcast{"http.CreationSurBroadcast", u"Création sur broadcast"};
const TResourceString rsHttpMiseEnTelechargementSurBroadcast{"http.MiseEnTelechargementSurBroadcast",
                                                              u"Mise en téléchargement sur broadcast"};
const TResourceString rsHttpRenommageSurBroadcast{"http.RenommageSurBroadcast", u"Renommage sur broadcast"};
const TResourceString rsHttpSuppressionSurBroadcast{"http.SuppressionSurBroadcast", u"Suppression sur broadcast"};
const TResourceString rsHttpArriveeFlux{"http.ArriveeFlux", u"Arrivée flux"};
const TResourceString rsHttpArriveeFluxEnErreur{"http.ArriveeFluxEnErreur", u"Arrivée flux en erreur"};
const TResourceString rsHttpDebutTelechargement{"http.DebutTelechargement", u"Début téléchargement"};
const TResourceString rsHttpEnAttenteDepuisTropLongtemps{"http.EnAttenteDepuisTropLongtemps",
                                                          u"En attente depuis trop longtemps"};
const TResourceString rsHttpTelechargementBoutSuivant{"http.TelechargementBoutSuivant",
                                                       u"téléchargement bout suivant"};
const TResourceString rsHttpReceptionOk{"http.ReceptionOk", u"Réception ok"};
const TResourceString rsHttpReceptionEnErreur{"http.ReceptionEnErreur", u"Réception en erreur"};
const TResourceString rsHttpFichierOk{"http.FichierOk", u"Fichier ok"};
const TResourceString rsHttpFichierATransferer{"http.FichierATransferer", u"Fichier à transférer"};
const TResourceString rsHttpErreurAnalyse{"http.ErreurAnalyse", u"Erreur d'analyse"};
const TResourceString rsHttpErreurTelechargement{"http.ErreurTelechargement", u"Erreur de téléchargement"};

const TResourceString rsHttpSystemeInconnu{"http.SystemeInconnu", u"Inconnu"};

const TResourceString rsHttpErreurSocket{"http.ErreurSocket",
                                         u"Erreur de socket (genre %d, code %d : %s) sur la connexion %d"};
const TResourceString rsHttpEcoute{"http.Ecoute", u"Écoute sur %s:%d"};
const TResourceString rsHttpErreurAcceptation{"http.ErreurAcceptation",
                                              u"Un client n'a pas pu être accepté (code %d : %s)"};
const TResourceString rsHttpConnexionsMax{
    "http.ConnexionsMax", u"Client %s refusé : %d connexions ouvertes, le maximum autorisé"};
const TResourceString rsHttpConnexionsMaxRepetes{
    "http.ConnexionsMaxRepetes",
    u"Clients refusés : %d refus de plus depuis la ligne précédente, %d connexions ouvertes, le maximum autorisé "
    u"(notés au plus une fois par %d s)"};
const TResourceString rsHttpRefusOmis{
    "http.RefusOmis", u" (%d refus de plus depuis la ligne précédente, notés au plus une fois par %d s)"};
const TResourceString rsHttpPlaceCedee{
    "http.PlaceCedee",
    u"Connexion %d de %s fermée, inactive, sa place donnée au client %s : %d connexions ouvertes, le maximum autorisé"};
const TResourceString rsHttpPlacesCedeesRepetees{
    "http.PlacesCedeesRepetees",
    u"Connexions inactives fermées pour faire place : %d de plus depuis la ligne précédente (notées au plus une fois "
    u"par %d s)"};
const TResourceString rsHttpDelaiRequeteDepasse{"http.DelaiDepasse",
                                         u"Connexion %d de %s fermée : délai d'attente de la requête dépassé"};
const TResourceString rsHttpConnexionsMaxClient{
    "http.ConnexionsMaxClient",
    u"Client %s refusé : %d connexions ouvertes par ce client, le maximum autorisé (noté une fois tant qu'il en garde)"};
const TResourceString rsHttpClientTropLent{
    "http.ClientTropLent",
    u"Connexion %d de %s fermée : %d octets en %d s, sous le débit minimum ou au-delà du délai de l'échange"};
const TResourceString rsHttpCorpsEnCoursMax{
    "http.CorpsEnCoursMax", u"Corps de %d octets de %s refusé : %d octets de corps déjà reçus ou attendus, le maximum autorisé"};
const TResourceString rsHttpPortOccupe{"http.PortOccupe",
                                       u"Le port %d de l'adresse %s ne peut pas être ouvert : %s"};
const TResourceString rsHttpPortIncorrect{"http.PortIncorrect", u"Port d'écoute incorrect : \"%s\""};
const TResourceString rsHttpExceptionInconnue{"http.ExceptionInconnue", u"Exception inconnue"};
const TResourceString rsHttpEnteteInterdit{
    "http.EnteteInterdit", u"L'en-tête \"%s\" de la réponse contient un retour chariot, un saut de ligne ou un caractère nul"};

const TResourceString rsServeurHttpEchecHttpApi{"http.ServeurHttp_RS_EchecHttpApi_DS",
                                                u"Arrêt du serveur HTTP (0x%0:.8x) : %1:s."};
const TResourceString rsServeurHttpEchecEcoute{
    "http.ServeurHttp_RS_EchecEcoute_S",
    u"Les raisons possibles sont :\r\n"
    u"- Le préfixe d'URL %s n'est pas réservé ou vous n'avez pas les droits nécessaires\r\n"
    u"- Une autre application écoute actuellement sur la même adresse"};
const TResourceString rsServeurHttpPrefixeIncorrect{
    "http.ServeurHttpPrefixeIncorrect",
    u"Le préfixe d'URL \"%s\" n'est pas valide : il faut un schéma http ou https, un hôte, un port et un chemin "
    u"finissant par \"/\""};
const TResourceString rsServeurHttpPrefixeDejaEcoute{"http.ServeurHttpPrefixeDejaEcoute",
                                                     u"Le préfixe d'URL %s est déjà écouté par ce programme"};
const TResourceString rsServeurHttpPortAutreSchema{"http.ServeurHttpPortAutreSchema",
                                                   u"Le port %d est déjà écouté par ce programme pour le schéma %s"};
const TResourceString rsServeurHttpPortAutreAdresse{
    "http.ServeurHttpPortAutreAdresse", u"Le port %d est déjà écouté par ce programme sur l'adresse %s"};
const TResourceString rsServeurHttpEtapeOk{"http.ServeurHttpEtapeOk", u"%s OK"};
const TResourceString rsServeurHttpEtapeEchec{"http.ServeurHttpEtapeEchec", u"Échec de %s (%d) - %s"};
const TResourceString rsServeurHttpEtapeEcoute{"http.ServeurHttpEtapeEcoute", u"Écoute du préfixe d'URL %s"};
const TResourceString rsServeurHttpEnAttente{"http.ServeurHttpEnAttente", u"En attente ..."};
const TResourceString rsServeurHttpEntetesDisponibles{"http.ServeurHttpEntetesDisponibles",
                                                      u"Requête entrante - Entêtes disponibles"};
const TResourceString rsServeurHttpBufferAgrandi{"http.ServeurHttpBufferAgrandi", u"Requête entrante - Buffer agrandi"};
const TResourceString rsServeurHttpErreurNonGeree{"http.ServeurHttpErreurNonGeree",
                                                  u"Requête entrante - Erreur non gérée 0x%.8x : %s"};
const TResourceString rsServeurHttpCorpsRecu{"http.ServeurHttpCorpsRecu", u"Requête entrante - Corps reçu"};
const TResourceString rsServeurHttpReponsePrete{"http.ServeurHttpReponsePrete", u"Réponse prête à être envoyée"};
const TResourceString rsServeurHttpReponseEnvoyee{"http.ServeurHttpReponseEnvoyee", u"Réponse envoyée (%d octets)"};
const TResourceString rsServeurHttpReponseNonEnvoyee{"http.ServeurHttpReponseNonEnvoyee",
                                                     u"La réponse n'a pas été envoyée (0x%.8x) : %s"};
const TResourceString rsServeurHttpArret{"http.ServeurHttpArret", u"Arrêt du serveur"};
const TResourceString rsServeurHttpElementIntrouvable{"http.ServeurHttpElementIntrouvable", u"Élément introuvable"};
const TResourceString rsServeurHttpLiaisonAbsente{"http.ServeurHttpLiaisonAbsente",
                                                  u"Aucun certificat n'est lié à %s (configuration du serveur HTTP)"};
const TResourceString rsServeurHttpCertificatLieIntrouvable{
    "http.ServeurHttpCertificatLieIntrouvable",
    u"Le certificat %s lié à %s n'est pas dans le magasin %s, ou sa clé privée n'y est pas"};

const TResourceString rsConfigHttpConnexion{
    "http.AdminConfigHttp_RS_EchecConnexion",
    u"La connexion au service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s"};
const TResourceString rsConfigHttpInterrogation{
    "http.AdminConfigHttp_RS_EchecInterrogation",
    u"L'interrogation du service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s"};
const TResourceString rsConfigHttpReservation{"http.AdminConfigHttp_RS_EchecReservation",
                                              u"La réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s"};
const TResourceString rsConfigHttpSuppressionReservation{
    "http.AdminConfigHttp_RS_EchecSuppressionReservation",
    u"La suppression de la réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s"};
const TResourceString rsConfigHttpCreationLiaison{
    "http.AdminConfigHttp_RS_EchecCreationLiaison",
    u"La création de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s"};
const TResourceString rsConfigHttpSuppressionLiaison{
    "http.AdminConfigHttp_RS_EchecSuppressionLiaison",
    u"La suppression de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s"};
const TResourceString rsConfigHttpMasqueInvalide{"http.AdminConfigHttp_RS_MasqueInvalide",
                                                 u"Masque réseau invalide (0x%0:.8x) : %1:s"};
const TResourceString rsConfigHttpCertificatIntrouvable{"http.AdminConfigHttp_RS_CertificatIntrouvable",
                                                        u"Certificat introuvable"};
const TResourceString rsConfigHttpReservationsIndisponibles{
    "http.AdminConfigHttpReservationsIndisponibles",
    u"Les réservations d'URL n'existent pas sous Linux : le droit d'écouter est accordé par port (à tout compte "
    u"au-delà du port 1023 ; en dessous, à root ou à un programme qui a la capacité CAP_NET_BIND_SERVICE)"};
const TResourceString rsConfigHttpLiaisonExiste{"http.AdminConfigHttpLiaisonExiste",
                                                u"Une liaison existe déjà pour cette adresse et ce port"};
const TResourceString rsConfigHttpLiaisonAbsente{"http.AdminConfigHttpLiaisonAbsente",
                                                 u"Aucune liaison n'existe pour cette adresse et ce port"};
const TResourceString rsConfigHttpLigneIncorrecte{"http.AdminConfigHttpLigneIncorrecte",
                                                  u"Le fichier \"%s\" n'est pas dans sa forme à la ligne %d"};
const TResourceString rsConfigHttpEmpreinteIncorrecte{"http.AdminConfigHttpEmpreinteIncorrecte",
                                                      u"L'empreinte d'un certificat compte 20 octets"};
const TResourceString rsConfigHttpMagasinIncorrect{"http.AdminConfigHttpMagasinIncorrect",
                                                   u"Nom de magasin de certificats incorrect : \"%s\""};
const TResourceString rsConfigHttpElevationImpossible{
    "http.AdminConfigHttpElevationImpossible",
    u"%s n'a pas été lancé avec les droits d'administrateur : un serveur Linux n'a pas d'invite d'élévation ; "
    u"lancez le programme en root, ou donnez-lui les droits dont il a besoin"};
const TResourceString rsConsultationJournauxDisponibles{"http.ConsultationJournauxDisponibles",
                                                        u"<B>Journaux disponibles : </B><BR>"};
const TResourceString rsConsultationAucunJournal{"http.ConsultationAucunJournal", u"Aucun journaux trouvé"};
const TResourceString rsConsultationLienJournal{"http.ConsultationLienJournal",
                                                u"- <a href=%0:s?n=%1:s><B>%2:s</B></a>"};
const TResourceString rsConsultationJournalActive{"http.ConsultationJournalActive", u"Le journal est activé."};
const TResourceString rsConsultationJournalDesactive{"http.ConsultationJournalDesactive",
                                                     u"Le journal est désactivé."};
const TResourceString rsConsultationCliquezDesactiver{
    "http.ConsultationCliquezDesactiver",
    u"<form method=post action=\"%0:s\" style=\"display:inline\"><input type=hidden name=n value=\"%1:s\">"
    u"<input type=hidden name=a value=desactiver><input type=hidden name=jeton value=\"%2:s\">"
    u"Cliquez <button type=submit>ici</button> pour le désactiver.</form>"};
const TResourceString rsConsultationCliquezActiver{
    "http.ConsultationCliquezActiver",
    u"<form method=post action=\"%0:s\" style=\"display:inline\"><input type=hidden name=n value=\"%1:s\">"
    u"<input type=hidden name=a value=activer><input type=hidden name=jeton value=\"%2:s\">"
    u"Cliquez <button type=submit>ici</button> pour l'activer.</form>"};
const TResourceString rsConsultationTitreJournal{"http.ConsultationTitreJournal", u"Journal : <B>%s</B><BR>"};
const TResourceString rsConsultationLienFichier{"http.ConsultationLienFichier",
                                                u"- <a href=%0:s?n=%1:s&d=%2:s>log du %3:s"};
const TResourceString rsConsultationLienEffacer{
    "http.ConsultationLienEffacer",
    u"</a> (<form method=post action=\"%0:s\" style=\"display:inline\"><input type=hidden name=n value=\"%1:s\">"
    u"<input type=hidden name=a value=effacer><input type=hidden name=d value=\"%2:s\">"
    u"<input type=hidden name=jeton value=\"%3:s\"><button type=submit>effacer</button></form> ce log)<BR>"};
const TResourceString rsConsultationFinLienFichier{"http.ConsultationFinLienFichier", u"</a><BR>"};
const TResourceString rsConsultationAucunFichier{"http.ConsultationAucunFichier", u"Aucun fichier trouvé"};
const TResourceString rsConsultationRevenir{"http.ConsultationRevenir", u"<BR><a href=%0:s>Revenir aux journaux</a>"};

const TResourceString rsBlackListAucuneIPConnectee{"http.BlackListAucuneIPConnectee", u"Aucune IP connectée"};
const TResourceString rsBlackListQuarantaineIdentification{
    "http.BlackListQuarantaineIdentification",
    u"Identifications de %0:s refusées pendant %1:s minutes : trop d'identifications sans mot de passe prouvé "
    u"(client %2:s)"};
const TResourceString rsBlackListQuarantaineLogin{
    "http.BlackListQuarantaineLogin",
    u"Identifications de %0:s refusées pendant %1:s minutes : trop de mots de passe faux (client %2:s)"};
