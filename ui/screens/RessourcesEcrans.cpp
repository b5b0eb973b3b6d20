#include "ui/screens/RessourcesEcrans.h"

// Fiche_VerificationMDP and NetUserSkinee
const TResourceString rsEcrConnexion{"ecrans.Connexion", u"Connexion"};
const TResourceString rsEcrIdentifiant{"ecrans.Identifiant", u"Identifiant"};
const TResourceString rsEcrMotDePasseDeuxPoints{"ecrans.MotDePasseDeuxPoints", u"Mot de passe :"};
const TResourceString rsEcrCodeUtilisateur{"ecrans.CodeUtilisateur", u"Code de l'utilisateur :"};
const TResourceString rsEcrOK{"ecrans.OK", u"OK"};
const TResourceString rsEcrAnnuler{"ecrans.Annuler", u"Annuler"};
const TResourceString rsEcrIdentification{"ecrans.Identification", u"Identification"};
const TResourceString rsEcrIdentifiantConnexion{"ecrans.IdentifiantConnexion", u"Identifiant de connexion"};
const TResourceString rsEcrMotDePasse{"ecrans.MotDePasse", u"Mot de passe"};
const TResourceString rsEcrValider{"ecrans.Valider", u"Valider"};

// EcnHttpParametres
const TResourceString rsEcrParametresPublication{"ecrans.ParametresPublication", u"Paramètres de publication"};
const TResourceString rsEcrAdresseIPPoste{"ecrans.AdresseIPPoste",
                                          u"Adresse IP du poste où est installé VIRAMEL.net : "};
const TResourceString rsEcrNumeroPort{"ecrans.NumeroPort", u"Numéro de port :"};
const TResourceString rsEcrGroupeParametresPublication{"ecrans.GroupeParametresPublication",
                                                       u" Paramètres de publication "};
// The caption starts with a zero, as the program has always shown it.
const TResourceString rsEcrGroupeOptions{"ecrans.GroupeOptions", u" 0ptions de VIRAMEL.net "};
const TResourceString rsEcrPublier{"ecrans.Publier", u"Publier"};
const TResourceString rsEcrVersionMobile{"ecrans.VersionMobile", u"Version mobile"};
const TResourceString rsEcrPageCommune{"ecrans.PageCommune", u"Page commune"};
const TResourceString rsEcrEspaceProfesseurs{"ecrans.EspaceProfesseurs", u"Espace Professeurs"};
const TResourceString rsEcrEspaceVieScolaire{"ecrans.EspaceVieScolaire", u"Espace Vie scolaire"};
const TResourceString rsEcrEspaceParents{"ecrans.EspaceParents", u"Espace Parents"};
const TResourceString rsEcrEspaceEleves{"ecrans.EspaceEleves", u"Espace Elèves"};
const TResourceString rsEcrEspaceEntreprise{"ecrans.EspaceEntreprise", u"Espace Entreprise"};
const TResourceString rsEcrEspaceAcademie{"ecrans.EspaceAcademie", u"Espace Académie"};
const TResourceString rsEcrActiverPublicationLancement{"ecrans.ActiverPublicationLancement",
                                                       u"Activer la publication au lancement du programme"};
const TResourceString rsEcrCompressionHttp{"ecrans.CompressionHttp",
                                           u"Optimiser le temps de chargement des pages (compression HTTP)"};
const TResourceString rsEcrHistoriqueAssistance{
    "ecrans.HistoriqueAssistance", u"Rendre l'historique accessible au service d'assistance d'Morvane Kelsa"};
const TResourceString rsEcrControleNavigateur{"ecrans.ControleNavigateur", u"Activer le contrôle du navigateur"};
const TResourceString rsEcrKeepAlive{"ecrans.KeepAlive", u"Utilisation du keep-alive"};
const TResourceString rsEcrKeepAliveParDefaut{"ecrans.KeepAliveParDefaut", u"Par défaut"};
const TResourceString rsEcrKeepAliveForcerActif{"ecrans.KeepAliveForcerActif", u"Forcer actif"};
const TResourceString rsEcrKeepAliveForcerInactif{"ecrans.KeepAliveForcerInactif", u"Forcer inactif"};

// EcnPrincipalServeurHttp
const TResourceString rsEcrTitreProduit{"ecrans.TitreProduit", u"VIRAMEL.net"};
const TResourceString rsEcrNomProduit{"ecrans.NomProduit", u"VIRAMEL .net"};
const TResourceString rsEcrBase{"ecrans.Base", u" Base : "};
const TResourceString rsEcrFichier{"ecrans.Fichier", u"Fichier"};
const TResourceString rsEcrQuitter{"ecrans.Quitter", u"Quitter"};
const TResourceString rsEcrCreerService{"ecrans.CreerService", u"Créer le service Windows associé"};
const TResourceString rsEcrSupprimerService{"ecrans.SupprimerService", u"Supprimer le service Windows associé"};
const TResourceString rsEcrAssistance{"ecrans.Assistance", u"Assistance"};
const TResourceString rsEcrMenuMorvane{"ecrans.MenuMorvane", u"Menu MORVANE"};
const TResourceString rsEcrTestsHebergements{"ecrans.TestsHebergements", u"Tests hebergements"};
const TResourceString rsEcrBoucleInfinie{"ecrans.BoucleInfinie", u"Boucle infinie"};
const TResourceString rsEcrVerificateurBase{"ecrans.VerificateurBase", u"Activer / Désactiver vérificateur base"};
const TResourceString rsEcrDebug{"ecrans.Debug", u"Debug"};
const TResourceString rsEcrOptionsDebug{"ecrans.OptionsDebug", u"OptionsDebug"};
const TResourceString rsEcrAccueil{"ecrans.Accueil", u"Accueil"};
const TResourceString rsEcrIntegrationENT{"ecrans.IntegrationENT", u"Intégration dans un ENT"};
const TResourceString rsEcrParametresSecurite{"ecrans.ParametresSecurite", u"Paramètres de sécurité"};
const TResourceString rsEcrArreterPublication{"ecrans.ArreterPublication", u"Arrêter la publication"};
const TResourceString rsEcrPublierBase{"ecrans.PublierBase", u"Publier la base"};
const TResourceString rsEcrBasePubliee{"ecrans.BasePubliee", u"Base publiée"};
const TResourceString rsEcrBaseNonPubliee{"ecrans.BaseNonPubliee", u"Base non publiée"};
const TResourceString rsEcrDemarrageManuel{"ecrans.DemarrageManuel", u"Démarrage manuel de la publication"};
const TResourceString rsEcrArretManuel{"ecrans.ArretManuel", u"Arrêt manuel de la publication"};
const TResourceString rsEcrServiceEnCours{
    "ecrans.ServiceEnCours",
    u"Cette commande nécessite que %0:s ne soit pas démarré en tant que service Windows. Lancez %0:s à partir du "
    u"menu Démarrer > Programmes > ... et réactivez la commande."};
const TResourceString rsEcrServiceEtat0{
    "ecrans.ServiceEtat0", u"Le service %s a été supprimé, il n'est plus enregistré comme service Windows ..."};
const TResourceString rsEcrServiceEtat1{
    "ecrans.ServiceEtat1",
    u"Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et recommencer l'opération "
    u"ou redémarrer Windows."};
const TResourceString rsEcrServiceEtat2{"ecrans.ServiceEtat2", u"Le service %s est en cours de démarrage ..."};
const TResourceString rsEcrServiceEtat3{"ecrans.ServiceEtat3", u"Le service %s est en cours d'arrêt ..."};
const TResourceString rsEcrServiceEtat4{"ecrans.ServiceEtat4", u"Le service %s est lancé ..."};
const TResourceString rsEcrServiceEtat5{"ecrans.ServiceEtat5", u"Le service %s est en cours de redémarrage ..."};
const TResourceString rsEcrServiceEtat6{"ecrans.ServiceEtat6", u"Le service %s va être suspendu ..."};
const TResourceString rsEcrServiceEtat7{"ecrans.ServiceEtat7", u"Le service %s est suspendu ..."};
const TResourceString rsEcrTempsBoucleInfinie{"ecrans.TempsBoucleInfinie", u"Temps boucle infinie"};
const TResourceString rsEcrSaisirSecondes{"ecrans.SaisirSecondes", u"Saisir un nombre de secondes"};
const TResourceString rsEcrPetitEffort{"ecrans.PetitEffort", u"Un petit effort (en SECONDES) !!!"};
const TResourceString rsEcrOptionsDynamiques{"ecrans.OptionsDynamiques", u"Options dynamiques"};

// EcnGlobale and EcnNettoyage: the shared dialogs form and the new-year
// base dialog.
const TResourceString rsEcrGlobaleJournalEvenements{"ecrans.GlobaleJournalEvenements",
                                                    u"Avec le journal d'évènements"};
const TResourceString rsEcrGlobaleFiltreOuverture{"ecrans.GlobaleFiltreOuverture",
                                                  u"Bases (*.not)|*.not|Versions précédentes (*.bak)|*.bak"};
const TResourceString rsEcrNettoyageTitre{"ecrans.NettoyageTitre",
                                          u"Construire une base à partir de celle de l'année précédente"};
const TResourceString rsEcrNettoyageL1{"ecrans.NettoyageL1", u"Une nouvelle base va être construite à partir de la base :"};
const TResourceString rsEcrNettoyageAnneeScolaire{"ecrans.NettoyageAnneeScolaire", u"de l'année scolaire"};
const TResourceString rsEcrNettoyageL3{"ecrans.NettoyageL3", u"Paramétrage de la nouvelle base"};
const TResourceString rsEcrNettoyageL4{"ecrans.NettoyageL4", u"Précisez la date du  premier jour de l'année :"};
const TResourceString rsEcrNettoyageL5{
    "ecrans.NettoyageL5", u"Les devoirs, absences, retards et orientations de tous les élèves seront supprimés."};
const TResourceString rsEcrNettoyageL6{"ecrans.NettoyageL6", u"Précisez si vous souhaitez supprimer d'autres données :"};
const TResourceString rsEcrNettoyageL7{"ecrans.NettoyageL7", u"Vous pouvez choisir de conserver les moyennes des élèves"};
const TResourceString rsEcrNettoyageL8{"ecrans.NettoyageL8", u"pour compléter le suivi pluriannuel :"};
const TResourceString rsEcrNettoyageSupprimerEleves{"ecrans.NettoyageSupprimerEleves", u"Supprimer tous les élèves"};
const TResourceString rsEcrNettoyageSupprimerOptions{"ecrans.NettoyageSupprimerOptions",
                                                     u"Supprimer les options des élèves"};
const TResourceString rsEcrNettoyageSupprimerServices{"ecrans.NettoyageSupprimerServices",
                                                      u"Supprimer tous les services"};
const TResourceString rsEcrNettoyageSupprimerSousServices{"ecrans.NettoyageSupprimerSousServices",
                                                          u"Supprimer tous les sous-services"};
const TResourceString rsEcrNettoyageArchiverMoyennes{"ecrans.NettoyageArchiverMoyennes",
                                                     u"Archiver les moyennes pour le suivi pluriannuel"};
const TResourceString rsEcrNettoyageValider{"ecrans.NettoyageValider", u"Valider"};
const TResourceString rsEcrNettoyageDateInvalide{"ecrans.NettoyageDateInvalide",
                                                 u"La date du premier jour de l'année n'est pas valide."};
