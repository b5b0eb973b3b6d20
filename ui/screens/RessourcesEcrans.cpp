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
// EcnHttpParametresSecurite: the security settings frame.
const TResourceString rsEcrSecConserverSaisies{"ecrans.SecConserverSaisies",
                                               u"Conserver dans un fichier journalier l'historique des saisies."};
const TResourceString rsEcrSecDebloquerIP{"ecrans.SecDebloquerIP", u"Débloquer les IP suspendues"};
const TResourceString rsEcrSecSuspendreIPSuspectes{"ecrans.SecSuspendreIPSuspectes",
                                                   u"Suspendre la connexion des adresses IP suspectes "};
const TResourceString rsEcrSecDureeSuspension{"ecrans.SecDureeSuspension",
                                              u"La connexion des adresses suspectes sera suspendue pendant"};
const TResourceString rsEcrSecUneMinute{"ecrans.SecUneMinute", u"1 minute"};
const TResourceString rsEcrSecCinqMinutes{"ecrans.SecCinqMinutes", u"5 minutes"};
const TResourceString rsEcrSecDixMinutes{"ecrans.SecDixMinutes", u"10 minutes"};
const TResourceString rsEcrSecTrenteMinutes{"ecrans.SecTrenteMinutes", u"30 minutes"};
const TResourceString rsEcrSecUneHeure{"ecrans.SecUneHeure", u"1 heure"};
const TResourceString rsEcrSecDouzeHeures{"ecrans.SecDouzeHeures", u"12 heures"};
const TResourceString rsEcrSecUnJour{"ecrans.SecUnJour", u"1 jour"};
const TResourceString rsEcrSecTentatives{"ecrans.SecTentatives", u"tentatives"};
const TResourceString rsEcrSecNombreTentatives{"ecrans.SecNombreTentatives",
                                               u"Nombre de tentatives d'authentification avant suspension"};
const TResourceString rsEcrSecListeAdressesPrivilegiees{"ecrans.SecListeAdressesPrivilegiees",
                                                        u"Liste des adresses IP privilégiées"};
const TResourceString rsEcrSecInterdireProxys{"ecrans.SecInterdireProxys",
                                              u"Interdire la connexion via des proxys publics"};
const TResourceString rsEcrSecExplicationProxy{
    "ecrans.SecExplicationProxy",
    u"Un proxy public permet à un internaute de se connecter en cachant son adresse IP, il utilise celle du proxy "
    u"public."};
const TResourceString rsEcrSecConsulterIP{"ecrans.SecConsulterIP", u"Consulter la liste des 500 dernières IP connectées"};
const TResourceString rsEcrSecConsulterUtilisateurs{"ecrans.SecConsulterUtilisateurs",
                                                    u"Consulter la liste des utilisateurs en cours"};
const TResourceString rsEcrSecColonneAdresse{"ecrans.SecColonneAdresse", u"Adresse IP"};
const TResourceString rsEcrSecCreationAdresse{"ecrans.SecCreationAdresse", u"Cliquez ici pour ajouter une adresse IP"};
const TResourceString rsEcrSecCreationAdresseCourt{"ecrans.SecCreationAdresseCourt", u"Nouvelle"};
const TResourceString rsEcrSecAdresseInvalide{"ecrans.SecAdresseInvalide", u"Cette adresse IP n'est pas valide"};
const TResourceString rsEcrSecAdresseDejaListee{"ecrans.SecAdresseDejaListee", u"Cette adresse IP est déjà dans la liste"};
const TResourceString rsEcrSecSupprimerAdresse{"ecrans.SecSupprimerAdresse", u"Supprimer l'adresse IP sélectionnée"};

// EcnAPropos: the about box.
const TResourceString rsEcrAProposCaption{"ecrans.AProposCaption", u"A propos de VIRAMEL.net..."};
const TResourceString rsEcrAProposCommentaires{"ecrans.AProposCommentaires", u"Pour toute information, veuillez contacter :"};
const TResourceString rsEcrAProposTelephone{"ecrans.AProposTelephone", u"Tel :"};
const TResourceString rsEcrAProposFax{"ecrans.AProposFax", u"Fax :"};
const TResourceString rsEcrAProposEMail{"ecrans.AProposEMail", u"E-mail :"};
const TResourceString rsEcrAProposSiteWeb{"ecrans.AProposSiteWeb", u"Site web :"};
const TResourceString rsEcrAProposMentionsLegales{"ecrans.AProposMentionsLegales", u"Mentions légales :"};
const TResourceString rsEcrAProposFermer{"ecrans.AProposFermer", u"Fermer"};

// FicheTestAuthCas: the test of the CAS settings.
const TResourceString rsTestCasTitre{"ecrans.TestCasTitre", u"Test d'authentification par un serveur CAS"};
const TResourceString rsTestCasAccueil{"ecrans.TestCasAccueil", u"Accueil"};
const TResourceString rsTestCasFermer{"ecrans.TestCasFermer", u"Fermer"};
const TResourceString rsTestCasUsurpation{"ecrans.TestCasUsurpation", u"-- Usurpation de "};
const TResourceString rsTestCasRedirection{"ecrans.TestCasRedirection", u"== Redirection vers %s"};
const TResourceString rsTestCasDebutChargement{"ecrans.TestCasDebutChargement", u">> Début du chargement de %s"};
const TResourceString rsTestCasFinChargement{"ecrans.TestCasFinChargement", u"<< Fin du chargement de %s"};
const TResourceString rsTestCasErreurChargement{"ecrans.TestCasErreurChargement",
                                                u"== Erreur au chargement de %0:s : %1:s (%2:.8x)"};
const TResourceString rsTestCasVersionNavigateur{"ecrans.TestCasVersionNavigateur", u"Version du navigateur : %s"};
const TResourceString rsTestCasInternetExplorer7{"ecrans.TestCasInternetExplorer7",
                                                 u"Ce test nécessite Internet Explorer 7 ou supérieur"};
const TResourceString rsTestCasCookies{"ecrans.TestCasCookies",
                                       u"Ce test nécessite que les coockies soient activés dans Internet Explorer"};
const TResourceString rsTestCasChromiumAbsent{
    "ecrans.TestCasChromiumAbsent",
    u"Ce test nécessite le navigateur Chromium (paquet Debian « chromium »), qui n'est pas installé sur ce serveur."};
const TResourceString rsTestCasLancementImpossible{"ecrans.TestCasLancementImpossible",
                                                   u"Impossible de lancer le navigateur \"%0:s\" : %1:s"};

// EcnHttpParametresENT
const TResourceString rsEntIntegrationAvecCAS{"ecrans.EntIntegrationAvecCAS", u"Intégration dans un ENT avec CAS"};
const TResourceString rsEntIntegrationSansCAS{"ecrans.EntIntegrationSansCAS", u"Intégration dans un ENT sans CAS"};
const TResourceString rsEntActiverAuth{"ecrans.EntActiverAuth", u"Activer l'authentification"};
const TResourceString rsEntAccesDirect{"ecrans.EntAccesDirect", u"Autoriser l'accès direct aux espaces"};
const TResourceString rsEntCleChiffrement{"ecrans.EntCleChiffrement", u"Clé de chiffrement"};
const TResourceString rsEntListeAdressesAutorisees{"ecrans.EntListeAdressesAutorisees", u" Liste des adresses IP autorisées "};
const TResourceString rsEntLogsCAS{"ecrans.EntLogsCAS", u"Conserver dans des fichiers journaux l'historique de toutes les connexions"};
const TResourceString rsEntLogsEchecsUniquement{"ecrans.EntLogsEchecsUniquement", u"Concernant la fédération d'identités, n'enregistrer que les échecs"};
const TResourceString rsEntDesactivationCryptage{"ecrans.EntDesactivationCryptage", u"Attention!!! Désactivation cryptage"};
const TResourceString rsEntNumeroPort{"ecrans.EntNumeroPort", u"N° de Port"};
const TResourceString rsEntAdressePublique{"ecrans.EntAdressePublique", u"Adresse IP publique ou URL du poste où est installé VIRAMEL.net : "};
const TResourceString rsEntAdressePrivee{"ecrans.EntAdressePrivee", u"Adresse IP privée du poste où est installé VIRAMEL.net : "};
const TResourceString rsEntPublierProfesseurs{"ecrans.EntPublierProfesseurs", u"Publier l'Espace Professeurs"};
const TResourceString rsEntPublierParents{"ecrans.EntPublierParents", u"Publier l'Espace Parents"};
const TResourceString rsEntPublierEleves{"ecrans.EntPublierEleves", u"Publier l'Espace Elèves"};
const TResourceString rsEntIdentifiantProfesseur{"ecrans.EntIdentifiantProfesseur", u"Identifiant professeur utilisé par l'ENT"};
const TResourceString rsEntIdentifiantParent{"ecrans.EntIdentifiantParent", u"Identifiant parent utilisé par l'ENT"};
const TResourceString rsEntIdentifiantEleve{"ecrans.EntIdentifiantEleve", u"Identifiant élève utilisé par l'ENT"};
const TResourceString rsEntNUMEN{"ecrans.EntNUMEN", u"NUMEN"};
const TResourceString rsEntIdentifiantViramel{"ecrans.EntIdentifiantViramel", u"Identifiant VIRAMEL"};
const TResourceString rsEntNomPrenomINE{"ecrans.EntNomPrenomINE", u"Nom + Prénom + Code INE"};
const TResourceString rsEntCodeINE{"ecrans.EntCodeINE", u"Code INE"};
const TResourceString rsEntIdentificationENT{"ecrans.EntIdentificationENT", u"Identification de l'ENT"};
const TResourceString rsEntIdentifiant{"ecrans.EntIdentifiant", u"Identifiant :"};
const TResourceString rsEntMotDePasse{"ecrans.EntMotDePasse", u"Mot de passe"};
const TResourceString rsEntAdresseIPENT{"ecrans.EntAdresseIPENT", u"Adresse IP autorisée de la machine abritant l'ENT:"};
const TResourceString rsEntLogWebService{"ecrans.EntLogWebService", u"Conserver dans un fichier journalier l'historique de toutes les connexions"};
const TResourceString rsEntTexteChangeIdMdP{"ecrans.EntTexteChangeIdMdP", u"L'identifiant et le mot de passe ne doivent pas contenir d'accents et de caractères spéciaux pour être valides."};
const TResourceString rsEntUrlServeurCas{"ecrans.EntUrlServeurCas", u"URL du serveur CAS :"};
const TResourceString rsEntPourAuthentification{"ecrans.EntPourAuthentification", u"Pour l'authentification :"};
const TResourceString rsEntPourValidation{"ecrans.EntPourValidation", u"Pour la validation :"};
const TResourceString rsEntParametresEcoute{"ecrans.EntParametresEcoute", u"Paramètres d'écoute"};
const TResourceString rsEntHttps{"ecrans.EntHttps", u"HTTPS (recommandé)"};
const TResourceString rsEntConseilHttps{"ecrans.EntConseilHttps", u"Il est fortement conseillé de passer en mode HTTPS avec l'utilisation d'un vrai certificat et non un certificat auto-généré qui n'offre aucune garantie de sécurité"};
const TResourceString rsEntHttp{"ecrans.EntHttp", u"HTTP"};
const TResourceString rsEntConseilHttp{"ecrans.EntConseilHttp", u"Le mode HTTP reste possible en phase d'évaluation ou si les utilisateurs n'accèdent pas à VIRAMEL.net directement mais au travers d'un autre serveur web ou un reverse-proxy qui gère le mode HTTPS."};
const TResourceString rsEntPort{"ecrans.EntPort", u"Port :"};
const TResourceString rsEntParametresAuthentification{"ecrans.EntParametresAuthentification", u"Paramètres pour l'authentification"};
const TResourceString rsEntUrlPublique{"ecrans.EntUrlPublique", u"URL publique de VIRAMEL.net :"};
const TResourceString rsEntUrlConfigServeurCas{"ecrans.EntUrlConfigServeurCas", u"URL de VIRAMEL.net pour le serveur CAS :"};
const TResourceString rsEntModifierAdresseService{"ecrans.EntModifierAdresseService", u"Vous pouvez modifier l'adresse du service si les utilisateurs accèdent à VIRAMEL.net au travers d'un autre serveur web ou un reverse-proxy."};
const TResourceString rsEntAdressePersonnalisee{"ecrans.EntAdressePersonnalisee", u"Adresse personnalisée"};
const TResourceString rsEntLoginDirect{"ecrans.EntLoginDirect", u"Autoriser l'authentification directe par VIRAMEL.net (sans interroger le serveur CAS) à l'URL :"};
const TResourceString rsEntTester{"ecrans.EntTester", u"Tester l'authentification par le serveur CAS"};
const TResourceString rsEntUsurperUrlClientCas{"ecrans.EntUsurperUrlClientCas", u"[Debug] Usurper l'URL de service définie à Adresse personnalisée"};
const TResourceString rsEntReserverUrl{"ecrans.EntReserverUrl", u"Réserver le préfixe d'URL %s"};
const TResourceString rsEntConfigurationHttpCas{"ecrans.EntConfigurationHttpCas", u"Configuration du serveur HTTP utilisé pour l'authentification avec CAS"};
const TResourceString rsEntTitre{"ecrans.EntTitre", u"Paramétrage de l'identification des utilisateurs selon les modalités définies par votre ENT"};
const TResourceString rsEntInfoENT{"ecrans.EntInfoENT", u"Les paramètres nécessaires à l'intégration doivent être communiqués par l'ENT"};
const TResourceString rsEntTexteCle{"ecrans.EntTexteCle", u"Vous devez saisir le mot de passe utilisé pour le chiffrement de la communication entre VIRAMELcas et VIRAMEL.net."};
const TResourceString rsEntTexteAdresses{"ecrans.EntTexteAdresses", u"indiquez les adresses IP des postes, où est installé VIRAMELcas, autorisés à interroger VIRAMEL.net."};
const TResourceString rsEntEditionImpossible{"ecrans.EntEditionImpossible", u"La modification de ces paramètres nécessite l'arrêt de la publication"};
const TResourceString rsEntColonneAdresseIP{"ecrans.EntColonneAdresseIP", u"Adresse IP"};
const TResourceString rsEntCreationAdresse{"ecrans.EntCreationAdresse", u"Cliquez ici pour ajouter une adresse IP"};
const TResourceString rsEntCreationAdresseCourt{"ecrans.EntCreationAdresseCourt", u"Nouvelle"};
const TResourceString rsEntSupprimerAdresse{"ecrans.EntSupprimerAdresse", u"Supprimer l'adresse IP sélectionnée"};
const TResourceString rsEntAdresseInvalide{"ecrans.EntAdresseInvalide", u"Cette adresse IP n'est pas valide"};
const TResourceString rsEntAdresseEnDouble{"ecrans.EntAdresseEnDouble", u"Cette adresse IP est déjà dans la liste"};
const TResourceString rsEntPointExclamation{"ecrans.EntPointExclamation", u" !"};
const TResourceString rsEntAdressesEcartees{"ecrans.EntAdressesEcartees", u"Ces parties ne sont pas des adresses IP et n'ont pas été retenues : %s"};

// FicheConfigClientCas
const TResourceString rsCccIdentificationUtilisateurs{"ecrans.CccIdentificationUtilisateurs", u"Identification des utilisateurs"};
const TResourceString rsCccGroupeIdentifiant{"ecrans.CccGroupeIdentifiant", u"Définition de l'identifiant commun à CAS et VIRAMEL"};
const TResourceString rsCccUtiliserSubject{"ecrans.CccUtiliserSubject", u"Utiliser l'identifiant utilisateur CAS (Subject)"};
const TResourceString rsCccUtiliserAttribut{"ecrans.CccUtiliserAttribut", u"Utiliser l'attribut CAS :"};
const TResourceString rsCccGroupePremiereConnexion{"ecrans.CccGroupePremiereConnexion", u"Reconnaissance de l'utilisateur dans VIRAMEL à la première connexion"};
const TResourceString rsCccAvecIdentite{"ecrans.CccAvecIdentite", u"Avec l'identité de l'utilisateur"};
const TResourceString rsCccAvecIdProduit{"ecrans.CccAvecIdProduit", u"Avec l'identifiant VIRAMEL de l'utilisateur"};
const TResourceString rsCccViaPageConnexion{"ecrans.CccViaPageConnexion", u"Via la page de connexion des Espaces VIRAMEL.net"};
const TResourceString rsCccRefuserAcces{"ecrans.CccRefuserAcces", u"Refuser l'accès si l'identifiant CAS n'est pas renseigné dans VIRAMEL"};
const TResourceString rsCccAttributsUtilises{"ecrans.CccAttributsUtilises", u"Attributs CAS utilisés"};
const TResourceString rsCccNom{"ecrans.CccNom", u"Nom :"};
const TResourceString rsCccPrenom{"ecrans.CccPrenom", u"Prénom :"};
const TResourceString rsCccDateNaissance{"ecrans.CccDateNaissance", u"Date de naissance :"};
const TResourceString rsCccCodePostal{"ecrans.CccCodePostal", u"Code Postal :"};
const TResourceString rsCccProfil{"ecrans.CccProfil", u"Profil d'utilisateur :"};
const TResourceString rsCccProfesseurs{"ecrans.CccProfesseurs", u"Professeurs :"};
const TResourceString rsCccEleves{"ecrans.CccEleves", u"Élèves :"};
const TResourceString rsCccParents{"ecrans.CccParents", u"Parents :"};
const TResourceString rsCccEntreprise{"ecrans.CccEntreprise", u"Entreprise (Maîtres de stage) :"};
const TResourceString rsCccAcademie{"ecrans.CccAcademie", u"Académie (Inspecteurs pédagogiques) :"};
const TResourceString rsCccVieScolaire{"ecrans.CccVieScolaire", u"Vie Scolaire (Personnels) :"};
const TResourceString rsCccPersonnalisationCategories{"ecrans.CccPersonnalisationCategories", u"Personnalisation des valeurs de l'attribut CAS \"%s\""};
const TResourceString rsCccAttributIdProduit{"ecrans.CccAttributIdProduit", u"Attribut CAS contenant l'identifiant VIRAMEL :"};
const TResourceString rsCccGroupeExport{"ecrans.CccGroupeExport", u"Export des identifiants VIRAMEL (paramètres liés à la base sur le serveur VIRAMEL)"};
const TResourceString rsCccNumeroEtablissement{"ecrans.CccNumeroEtablissement", u"Numéro de l'établissement :"};
const TResourceString rsCccCodeRapprochement{"ecrans.CccCodeRapprochement", u"Code de rapprochement * :"};
const TResourceString rsCccDechiffrePar{"ecrans.CccDechiffrePar", u"Les données exportées peuvent être déchiffrées par :"};
const TResourceString rsCccKEcole{"ecrans.CccKEcole", u"K-d'école"};
const TResourceString rsCccExportUrl{"ecrans.CccExportUrl", u"Export vers une URL :"};
const TResourceString rsCccUrlDestination{"ecrans.CccUrlDestination", u"URL de destination * :"};
const TResourceString rsCccExportAuto{"ecrans.CccExportAuto", u"Activer l'export automatique des identifiants **"};
const TResourceString rsCccNoteAdministrateur{"ecrans.CccNoteAdministrateur", u"(*) Ces paramètres doivent vous être communiqués par l'administrateur CAS."};
const TResourceString rsCccNoteExportManuel{"ecrans.CccNoteExportManuel", u"(**) Vous pouvez procéder à un export manuel à partir du Client VIRAMEL, en utilisant la commande « Fichier > Socles ENT > Exporter les identifiants VIRAMEL »."};
const TResourceString rsCccIdentifiantsRenseignes{"ecrans.CccIdentifiantsRenseignes", u"Ce choix nécessite que les identifiants CAS soient déjà renseignés dans VIRAMEL."};
const TResourceString rsCccValider{"ecrans.CccValider", u"Valider"};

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
