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

// The server selection screen, the client settings choice and the port
// input (EcnClient, EcnParametresConnexionClient, I_EcranClient).
const TResourceString rsEcrCliTitreConnexionViramel{"ecrans.CliTitreConnexionViramel", u"Connexion à VIRAMEL"};
const TResourceString rsEcrCliTitreViramel{"ecrans.CliTitreViramel", u"VIRAMEL.net"};
const TResourceString rsEcrCliChoisissezServeur{"ecrans.CliChoisissezServeur", u"Choisissez votre serveur"};
const TResourceString rsEcrCliServeursReseau{"ecrans.CliServeursReseau", u"Serveurs du réseau accessibles au numéro de port UDP"};
const TResourceString rsEcrCliReinitialiserPortUdp{"ecrans.CliReinitialiserPortUdp", u"Réinitialiser le port UDP"};
const TResourceString rsEcrCliServeursDirects{"ecrans.CliServeursDirects", u"Serveurs accessibles par adresse IP ou nom de domaine"};
const TResourceString rsEcrCliCreerRaccourci{"ecrans.CliCreerRaccourci", u"Créer un raccourci"};
const TResourceString rsEcrCliSeConnecter{"ecrans.CliSeConnecter", u"Se connecter"};
const TResourceString rsEcrCliMenuConnexion{"ecrans.CliMenuConnexion", u"&Connexion"};
const TResourceString rsEcrCliModifierParametres{"ecrans.CliModifierParametres", u"Modifier les paramètres de connexion"};
const TResourceString rsEcrCliQuitter{"ecrans.CliQuitter", u"&Quitter"};
const TResourceString rsEcrCliMenuAide{"ecrans.CliMenuAide", u"?"};
const TResourceString rsEcrCliAPropos{"ecrans.CliAPropos", u"A propos ..."};
const TResourceString rsEcrCliConnexionExterieur{"ecrans.CliConnexionExterieur", u"Connexion à l'extérieur de l'établissement"};
const TResourceString rsEcrCliConnexionEtablissement{"ecrans.CliConnexionEtablissement", u"Connexion depuis l'établissement"};
const TResourceString rsEcrCliActiverClient{"ecrans.CliActiverClient", u"Activer le client"};
const TResourceString rsEcrCliDesactiverClient{"ecrans.CliDesactiverClient", u"Désactiver le client"};
const TResourceString rsEcrCliColPoste{"ecrans.CliColPoste", u"Poste"};
const TResourceString rsEcrCliColNomBase{"ecrans.CliColNomBase", u"Nom de la base"};
const TResourceString rsEcrCliColVersion{"ecrans.CliColVersion", u"Version"};
const TResourceString rsEcrCliColAdresse{"ecrans.CliColAdresse", u"Adresse IP ou domaine"};
const TResourceString rsEcrCliColPortTcp{"ecrans.CliColPortTcp", u"Port TCP"};
const TResourceString rsEcrCliColDesignation{"ecrans.CliColDesignation", u"Désignation du serveur"};
const TResourceString rsEcrCliServeurIndetermine{"ecrans.CliServeurIndetermine", u"Serveur indéterminé ..."};
const TResourceString rsEcrCliHotePort{"ecrans.CliHotePort", u"%s : %d"};
const TResourceString rsEcrCliNouveau{"ecrans.CliNouveau", u"Nouveau"};
const TResourceString rsEcrCliNouveauLong{"ecrans.CliNouveauLong", u"Saisie d'un nouveau serveur VIRAMEL"};
const TResourceString rsEcrCliDoublon{"ecrans.CliDoublon", u"Cette adresse IP et ce port TCP sont déjà présents dans la liste ! "};
const TResourceString rsEcrCliSupprimer{"ecrans.CliSupprimer", u"supprimer  "};
const TResourceString rsEcrCliLeServeurSelectionne{"ecrans.CliLeServeurSelectionne", u"le serveur sélèctionné"};
const TResourceString rsEcrCliLesServeursSelectionnes{"ecrans.CliLesServeursSelectionnes", u"les serveurs sélèctionnés"};
const TResourceString rsEcrCliConfirmerSuppression{"ecrans.CliConfirmerSuppression", u"Confirmez-vous la suppression de ce serveur de la liste ?"};
const TResourceString rsEcrCliAccesSuspenduTitre{"ecrans.CliAccesSuspenduTitre", u"Accès à la base suspendu !"};
const TResourceString rsEcrCliAccesSuspendu{"ecrans.CliAccesSuspendu", u"Vous avez dépassé le nombre de mauvaises identifications autorisées. Votre accès à la base est momentanément suspendu."};
const TResourceString rsEcrCliPatienter{"ecrans.CliPatienter", u"Veuillez patienter avant de vous reconnecter."};
const TResourceString rsEcrCliAucunServeur{"ecrans.CliAucunServeur", u"Aucun serveur sélectionné !"};
const TResourceString rsEcrCliConnexionALaBase{"ecrans.CliConnexionALaBase", u"Connexion à la base"};
const TResourceString rsEcrCliConnexionAuServeur{"ecrans.CliConnexionAuServeur", u"Connexion au serveur"};
const TResourceString rsEcrCliFormatNom{"ecrans.CliFormatNom", u" %s"};
const TResourceString rsEcrCliAvec{"ecrans.CliAvec", u" avec "};
const TResourceString rsEcrCliCommentaireRaccourci{"ecrans.CliCommentaireRaccourci", u"Connexion à VIRAMEL Serveur sur le poste"};
const TResourceString rsEcrCliFormatPoste{"ecrans.CliFormatPoste", u" \"%s\""};
const TResourceString rsEcrCliRaccourciCree{"ecrans.CliRaccourciCree", u"Raccourci créé !"};
const TResourceString rsEcrCliRaccourciImpossible{"ecrans.CliRaccourciImpossible", u"Impossible de créer le raccourci"};
const TResourceString rsEcrCliRaccourciExiste{"ecrans.CliRaccourciExiste", u"Le raccourci existe déjà"};
const TResourceString rsEcrCliFichierEndommage{"ecrans.CliFichierEndommage", u"Le fichier des paramètres de connexion « %s » n'a pas pu être lu%s. Il est conservé tel quel : la liste des serveurs qu'il contient ne sera remplacée que si vous la modifiez."};
const TResourceString rsEcrCliServiceIntrouvable{"ecrans.CliServiceIntrouvable", u"Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service."};
const TResourceString rsEcrCliPortInvalide{"ecrans.CliPortInvalide", u"%d n'est pas un numéro de port valide."};
const TResourceString rsEcrCliPortInvalideTexte{"ecrans.CliPortInvalideTexte", u"%s n'est pas un numéro de port valide."};
const TResourceString rsEcrCliPortReserve{"ecrans.CliPortReserve", u"%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec d'autres applications."};
const TResourceString rsEcrCliChoixParametres{"ecrans.CliChoixParametres", u"Choix des paramètres de connexion à utiliser"};
const TResourceString rsEcrCliParametresClientCible{"ecrans.CliParametresClientCible", u"Utiliser les paramètres définis pour le Client VIRAMEL"};
const TResourceString rsEcrCliParametresPoste{"ecrans.CliParametresPoste", u"Utiliser les paramètres propres à ce poste"};
const TResourceString rsEcrCliInstalleSur{"ecrans.CliInstalleSur", u"installé sur"};
const TResourceString rsEcrCliAdresseTropLongue{"ecrans.CliAdresseTropLongue", u"L'adresse IP ou le nom de domaine ne peut pas dépasser %d caractères."};
