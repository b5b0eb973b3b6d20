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
const TResourceString rsHttpDelaiRequeteDepasse{"http.DelaiDepasse",
                                         u"Connexion %d de %s fermée : délai d'attente de la requête dépassé"};
const TResourceString rsHttpPortOccupe{"http.PortOccupe",
                                       u"Le port %d de l'adresse %s ne peut pas être ouvert : %s"};
const TResourceString rsHttpPortIncorrect{"http.PortIncorrect", u"Port d'écoute incorrect : \"%s\""};
const TResourceString rsHttpExceptionInconnue{"http.ExceptionInconnue", u"Exception inconnue"};
const TResourceString rsHttpEnteteInterdit{
    "http.EnteteInterdit", u"L'en-tête \"%s\" de la réponse contient un retour chariot, un saut de ligne ou un caractère nul"};
