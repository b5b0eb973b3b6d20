#include "web/RessourcesWeb.h"

const TResourceString rsWebErreurDechiffrementICal{"web.ErreurDechiffrementICAL", u"Erreur de déchiffrement ICAL"};
const TResourceString rsWebLiensCalendrierSuspendus{
    "web.LiensCalendrierSuspendus",
    u"Les liens de calendrier sont suspendus : la clé du serveur n'a pas pu être enregistrée dans son fichier de "
    u"paramètres (voir le journal des événements du serveur)."};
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

const TResourceString rsWebTitrePage{"web.TitrePage", u"VIRAMEL, Logiciel de gestion de vie scolaire."};
const TResourceString rsWebDescriptionProduit{
    "web.DescriptionProduit",
    u"VIRAMEL.net : les notes, le cahier de textes, l'emploi du temps et la vie scolaire de l'établissement en ligne."};
const TResourceString rsWebMotsClesProduit{
    "web.MotsClesProduit", u"VIRAMEL, vie scolaire, notes, bulletins, cahier de textes, emploi du temps, absences"};
const TResourceString rsWebSiteEditeur{"web.SiteEditeur", u"https://www.morvanekelsa.fr"};
const TResourceString rsWebNomEditeur{"web.NomEditeur", u"Morvane Kelsa"};
const TResourceString rsWebLigneCopyright{"web.LigneCopyright",
                                          u"&copy; MORVANEKELSA.FR / %version logiciel de gestion de vie scolaire"};
const TResourceString rsWebImpossibleAfficherPage{"web.ImpossibleAfficherPage", u"Impossible d'afficher la page"};
const TResourceString rsWebPageIndisponible{"web.PageIndisponible",
                                            u"La page que vous recherchez est actuellement indisponible ou inexistante"};
const TResourceString rsWebEspaceNonPublie{"web.EspaceNonPublie",
                                           u"L'Espace auquel vous voulez accéder n'est pas publié"};
const TResourceString rsWebSiteIndisponible{"web.SiteIndisponible", u"Le site est momentanément indisponible !"};
const TResourceString rsWebContacterAdministrateur{"web.ContacterAdministrateur",
                                                   u"Veuillez contacter l'administrateur VIRAMEL."};
const TResourceString rsWebBaseEnMaintenance{"web.BaseEnMaintenance",
                                             u"La base de l'établissement est en cours de maintenance."};
const TResourceString rsWebRechargerPage{"web.RechargerPage", u"Veuillez recharger la page ultérieurement."};
const TResourceString rsWebJavaScriptNonActive{"web.JavaScriptNonActive", u"Java script non activé."};
const TResourceString rsWebReactiverJavaScript{"web.ReactiverJavaScript", u"Veuillez le réactiver."};
const TResourceString rsWebErreurChargementPage{
    "web.ErreurChargementPage", u"Erreur sur le chargement de la page. Veuillez vider le cache de votre navigateur."};
const TResourceString rsWebNavigateurIncompatibleSuivi{"web.NavigateurIncompatibleSuivi", u"Navigateur incompatible"};
const TResourceString rsWebNavigateurCaminoMacOS{"web.NavigateurCaminoMacOS", u"à partir de Mac OS 10.2"};
const TResourceString rsWebNavigateurVersion{"web.NavigateurVersion", u"version"};
const TResourceString rsWebNavigateurEtSuivantes{"web.NavigateurEtSuivantes", u"et suivantes"};
const TResourceString rsWebNavigateurIncompatibleListe1{"web.NavigateurIncompatibleListe1",
                                                        u"Votre navigateur est incompatible avec ce site,"};
const TResourceString rsWebNavigateurIncompatibleListe2{"web.NavigateurIncompatibleListe2",
                                                        u"utilisez un des navigateurs de la liste ci-dessous :"};
const TResourceString rsWebNavigateurIncompatible{"web.NavigateurIncompatible",
                                                  u"Votre navigateur est incompatible avec ce site."};
const TResourceString rsWebNavigateurCompatibleMobile{"web.NavigateurCompatibleMobile",
                                                      u"Votre navigateur est compatible avec"};
const TResourceString rsWebSiteMobile{"web.SiteMobile", u"le site mobile"};
const TResourceString rsWebAccederToutDeMeme{"web.AccederToutDeMeme", u"Accéder tout de même à"};
const TResourceString rsWebPageAccueil{"web.PageAccueil", u"la page d'accueil"};
const TResourceString rsWebAccesEspaceMobile1{"web.AccesEspaceMobile1",
                                              u"Pour accéder à l'Espace Mobile à partir de votre téléphone,"};
const TResourceString rsWebAccesEspaceMobile2{"web.AccesEspaceMobile2",
                                              u"saississez l'adresse suivante dans son navigateur :"};
const TResourceString rsWebAnneeScolaire{"web.AnneeScolaire", u"Année scolaire"};
const TResourceString rsWebInstallNomProduit{"web.InstallNomProduit", u"Viramel 2011"};
const TResourceString rsWebInstallNomServeur{"web.InstallNomServeur", u"Viramel Serveur"};
// The major number names the folder, the four numbers the setup's file.
const TResourceString rsWebInstallUrlTelechargement{
    "web.InstallUrlTelechargement",
    u"https://www.morvanekelsa.fr/telechargements/Viramel%0:d/InstallViramelClient_%0:d_%1:d_%2:d_%3:d.exe"};
const TResourceString rsWebInstallTitre{"web.InstallTitre", u"Initialisation de l'installation de %s"};
const TResourceString rsWebInstallBoutonAnnuler{"web.InstallBoutonAnnuler", u"Annuler"};
const TResourceString rsWebInstallTelechargement{"web.InstallTelechargement",
                                                 u"Téléchargement du programme d'installation depuis %s ..."};
const TResourceString rsWebInstallInstallation{"web.InstallInstallation", u"Lancement de l'installation ..."};
const TResourceString rsWebInstallEchec{"web.InstallEchec", u"Échec"};
const TResourceString rsWebInstallMessageErreur{"web.InstallMessageErreur",
                                                u"L'initialisation du programme d'installation de %s a échoué."};

const TResourceString rsWebChangementEtat{"web.ChangementEtat", u"Changement d'état (%s -> %s)"};
const TResourceString rsWebCaptionConnexion{"web.CaptionConnexion", u"Connexion"};

const TResourceString rsWebDocumentsTropNombreuxSession{
    "web.DocumentsTropNombreuxSession", u"trop de fichiers de cette session attendent déjà leur saisie"};
const TResourceString rsWebDocumentsTropVolumineuxSession{
    "web.DocumentsTropVolumineuxSession",
    u"les fichiers de cette session qui attendent leur saisie sont trop volumineux"};
const TResourceString rsWebDocumentsServeurPlein{"web.DocumentsServeurPlein",
                                                 u"le serveur retient déjà tous les fichiers en attente qu'il peut"};
const TResourceString rsWebDocumentSaisieEnCours{"web.DocumentSaisieEnCours",
                                                 u"la saisie de ce fichier est déjà transmise au serveur"};
const TResourceString rsWebDocumentEcritureImpossible{"web.DocumentEcritureImpossible",
                                                      u"le fichier n'a pas pu être écrit dans le dossier d'attente"};
const TResourceString rsWebDocumentIdentifiantTropLong{"web.DocumentIdentifiantTropLong",
                                                       u"l'identifiant du fichier ou de sa saisie est trop long"};

const TResourceString rsWebApplicationAbsenteTitre{"web.ApplicationAbsenteTitre",
                                                   u"%s : application web non installée"};
const TResourceString rsWebApplicationEspaceAbsente{
    "web.ApplicationEspaceAbsente",
    u"Un navigateur n'a rien à afficher ici : l'application web des espaces (les scripts et les styles que le "
    u"navigateur exécute) ne fait pas partie de ce programme et n'est pas installée à côté de lui."};
const TResourceString rsWebApplicationEspaceDonnees{
    "web.ApplicationEspaceDonnees",
    u"Le serveur publie pourtant les données de l'espace : elles se lisent sans navigateur avec le client des "
    u"espaces, tools/ClientEspaces/client_espaces.py (l'emploi du temps et le bulletin en texte, les autres pages "
    u"en XML)."};
const TResourceString rsWebApplicationConsoleAbsente{
    "web.ApplicationConsoleAbsente",
    u"Un navigateur n'a rien à afficher ici : l'application web de la console d'administration ne fait pas partie "
    u"de ce programme et n'est pas installée à côté de lui."};
const TResourceString rsWebApplicationConsoleServices{
    "web.ApplicationConsoleServices",
    u"La console répond pourtant à ses ports SOAP, que décrit AdminServeurHttp.wsdl, et montre ses journaux "
    u"dans log.html."};
const TResourceString rsWebApplicationAbsenteReadme{
    "web.ApplicationAbsenteReadme",
    u"Ce que sert le programme et comment s'en servir : le README, section « Ce que sert le programme », "
    u"README.md#ce-que-sert-le-programme."};
const TResourceString rsWebPagesAbsentes{"web.PagesAbsentes",
                                         u"Les pages des espaces ne sont pas installées sur ce serveur."};
const TResourceString VlmHttpDonneesLienSiteMorvaneKelsa{"pages.VlmHttpDonneesLienSiteMorvaneKelsa",
                                                         u"https://www.morvanekelsa.fr"};
const TResourceString VlmHttpDonneesTitrePourLien{
    "pages.VlmHttpDonneesTitrePourLien", u"&copy; MORVANEKELSA.FR / %version logiciel de gestion de vie scolaire"};
const TResourceString VlmHttpErreurDechiffrement{"pages.VlmHttpErreurDechiffrement", u"Erreur de déchiffrement"};
