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
