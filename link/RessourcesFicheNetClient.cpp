#include "link/RessourcesFicheNetClient.h"

const TResourceString rsLienConnexionEnCours{"lien.ConnexionEnCours", u"Connexion en cours ..."};
const TResourceString rsLienConnecteAuServeur{"lien.ConnecteAuServeur", u"Connecté au serveur"};
const TResourceString rsLienDeconnecteDuServeur{"lien.DeconnecteDuServeur", u"Deconnecté du serveur"};
const TResourceString rsLienTitreEtTexte{"lien.TitreEtTexte", u"%s : %s"};
const TResourceString rsLienDeconnexionApplicatif{"lien.DeconnexionApplicatif", u"Déconnexion applicatif (cause = %d)"};
const TResourceString rsLienChangementVerrouModeExclusif{"lien.ChangementVerrouModeExclusif",
                                                         u"Changement verrou mode exclusif (Verrou=%s Process=%s #%d)"};
const TResourceString rsLienChangementModeExclusif{
    "lien.ChangementModeExclusif",
    u"Changement mode exclusif (ME=%s Process=%s #%d Validation=%s Action=%s Demandeur=%d)"};
const TResourceString rsLienMiseAJourNecessaire{
    "lien.MiseAJourNecessaire",
    u"Le serveur est en version %s : une mise à jour de ce programme est nécessaire ; elle est recherchée auprès "
    u"du service de mise à jour."};
const TResourceString rsLienQuestionSansReponse{"lien.QuestionSansReponse", u"%s : %s (réponse par défaut : %s)"};
const TResourceString rsLienCategorieAnalyse{"lien.CategorieAnalyse", u"Analyse"};
const TResourceString rsLienTitreInformations{"lien.TitreInformations", u"Informations"};

const TResourceString rsLienServeurNonCompatible{"lien.ServeurNonCompatible",
                                                 u"Le serveur choisi n'est pas compatible avec un client %s."};
const TResourceString rsLienTitreConnexionImpossible{"lien.TitreConnexionImpossible", u"Connexion impossible"};
const TResourceString rsLienTitreErreurReseau{"lien.TitreErreurReseau", u"Erreur réseau"};
const TResourceString rsLienTitreConnexionInterrompue{"lien.TitreConnexionInterrompue", u"Connexion interrompue"};
const TResourceString rsLienServeurPlusAccessible{
    "lien.ServeurPlusAccessible",
    u"Le serveur n'est plus accessible (erreur n° %d).\r\nVérifiez :\r\n- le fonctionnement du réseau\r\n- le "
    u"fonctionnement du serveur"};
const TResourceString rsLienServeurIntrouvable{
    "lien.ServeurIntrouvable",
    u"Le serveur est introuvable (erreur n° %d).\r\nVérifiez :\r\n- les paramètres de connexion\r\n- l'état du "
    u"serveur\r\n- la configuration du  réseau"};
const TResourceString rsLienAdresseConnexionInconnue{
    "lien.AdresseConnexionInconnue", u"Adresse de connexion inconnue (erreur n° %d).\r\nVérifiez :\r\n- les paramètres saisis."};
const TResourceString rsLienInterrompueParAdministrateur{"lien.InterrompueParAdministrateur",
                                                         u"Votre connexion a été interrompue par l'administrateur système"};
const TResourceString rsLienAdresseIpInterdite{
    "lien.AdresseIpInterdite",
    u"La connexion à la base n'est pas autorisée à partir de ce poste. Son adresse IP est interdite."};
const TResourceString rsLienTitreAccesInterdit{"lien.TitreAccesInterdit", u"Accès à la base interdit !"};
const TResourceString rsLienLancementInterdit{"lien.LancementInterdit",
                                              u"Vous n'êtes pas autorisé à lancer %s depuis cette machine."};
const TResourceString rsLienNomProduitPublication{"lien.NomProduitPublication", u"VIRAMEL.net"};
const TResourceString rsLienIdentificationsDepassees{
    "lien.IdentificationsDepassees",
    u"Vous avez dépassé le nombre de mauvaises identifications autorisées. Votre accès à la base est "
    u"momentanément suspendu."};
const TResourceString rsLienPatienterAvantReconnexion{"lien.PatienterAvantReconnexion",
                                                      u"Veuillez patienter avant de vous reconnecter."};
const TResourceString rsLienTitreAccesSuspendu{"lien.TitreAccesSuspendu", u"Accès à la base suspendu !"};

const TResourceString rsLienSuperviseurDejaConnecte{"lien.SuperviseurDejaConnecte",
                                                    u"Le superviseur est déjà connecté sur un autre poste."};
const TResourceString rsLienIdentifiantIncorrect{"lien.IdentifiantIncorrect",
                                                 u"Votre identifiant ou votre mot de passe est incorrect."};
const TResourceString rsLienVeuillezRecommencer{"lien.VeuillezRecommencer", u"Veuillez recommencer."};
const TResourceString rsLienTitreAccesImpossible{"lien.TitreAccesImpossible", u"Accès à la base impossible !"};
const TResourceString rsLienModificationInternetInterdite{
    "lien.ModificationInternetInterdite", u"Vous n'êtes pas autorisé à vous connecter en modification par Internet !"};

const TResourceString rsLienVersionDuClient{"lien.VersionDuClient", u"Version du client :"};
const TResourceString rsLienVersionDuServeur{"lien.VersionDuServeur", u"Version du serveur :"};
const TResourceString rsLienTitreVersionsIncompatibles{"lien.TitreVersionsIncompatibles",
                                                       u"Versions du client et du serveur incompatibles :"};

const TResourceString rsLienModeExclusifObtenu{"lien.ModeExclusifObtenu", u"Vous êtes en mode à usage exclusif !"};
const TResourceString rsLienModeExclusifRefuse{
    "lien.ModeExclusifRefuse",
    u"Impossible de passer en mode exclusif pour l'instant. Veuillez réitérer votre demande un peu plus tard."};
const TResourceString rsLienTitreUsageExclusif{"lien.TitreUsageExclusif", u"USAGE EXCLUSIF"};
const TResourceString rsLienQuitterModeExclusif{
    "lien.QuitterModeExclusif",
    u"Vous voulez quitter le mode usage exclusif et des modifications de la base n'ont pas été enregistrées."};
const TResourceString rsLienEnregistrerModifications{"lien.EnregistrerModifications",
                                                     u"Voulez-vous enregistrer ces modifications ?"};
const TResourceString rsLienModeExclusifNecessaire{"lien.ModeExclusifNecessaire",
                                                   u"Cette action nécessite de passer en mode exclusif."};
const TResourceString rsLienModeExclusifIndisponible{
    "lien.ModeExclusifIndisponible", u"Ce mode étant momentanément indisponible, veuillez patienter quelques minutes ..."};
const TResourceString rsLienPassageModeExclusif{
    "lien.PassageModeExclusif",
    u"Vous allez passer en mode usage exclusif : tous les utilisateurs connectés en modification seront mis en "
    u"consultation"};
const TResourceString rsLienEspacesIndisponibles{
    "lien.EspacesIndisponibles", u"et les Espaces publiés par VIRAMEL.net seront momentanément indisponibles"};
const TResourceString rsLienConfirmerModeExclusif{"lien.ConfirmerModeExclusif",
                                                  u"Confirmez-vous le passage en mode exclusif ?"};
const TResourceString rsLienVeuillezPatienter{"lien.VeuillezPatienter", u"Veuillez patienter ..."};

const TResourceString rsLienLectureBase{"lien.LectureBase", u"Lecture de la base..."};
const TResourceString rsLienVersionsBaseIncompatibles{
    "lien.VersionsBaseIncompatibles",
    u"Les versions du serveur et du client sont incompatibles : veuillez vérifier vos installations."};
const TResourceString rsLienErreurChargementBase{"lien.ErreurChargementBase", u"Erreur lors du chargement de la base"};
const TResourceString rsLienImpossibleChargerBase{"lien.ImpossibleChargerBase", u"Impossible de charger la base"};
const TResourceString rsLienCauseEchecChargement{"lien.CauseEchecChargement", u"Cause de l'échec du chargement : %s"};
const TResourceString rsLienLectureSansBase{"lien.LectureSansBase", u"Aucune base ou aucun flux à lire"};
const TResourceString rsLienFluxSansNomBase{"lien.FluxSansNomBase", u"Le flux reçu ne nomme aucune base"};
const TResourceString rsLienBaseNonChargee{"lien.BaseNonChargee", u"La base lue n'est pas chargée"};
const TResourceString rsLienVersionsLueEtProgramme{"lien.VersionsLueEtProgramme",
                                                   u"Base de version %s, programme de version %s"};

const TResourceString rsLienServeurTrouve{"lien.ServeurTrouve",
                                          u"Serveur trouvé sur le réseau : %s (%s, port TCP %d), base \"%s\", version %s"};
const TResourceString rsLienServeurConnu{"lien.ServeurConnu", u"Serveur connu de Client.cfg : %s, port TCP %s (%s)"};

const TResourceString rsLienSuiviProgression{"lien.SuiviProgression", u"%s %d %%"};
const TResourceString rsLienSuiviRecherche{"lien.SuiviRecherche", u"Recherche des serveurs principaux sur le réseau..."};
const TResourceString rsLienSuiviSansChoix{
    "lien.SuiviSansChoix",
    u"Sans écran, le programme ne choisit aucun des serveurs trouvés : donnez l'adresse et le port du serveur "
    u"principal en arguments, ou dans ADRESSEIPSERVEUR et PORTTCPSERVEUR du groupe PARAMETRESSERVICENT du fichier "
    u"de paramètres."};
const TResourceString rsLienSuiviConnexion{"lien.SuiviConnexion", u"Connexion au serveur principal %s, port %s..."};
const TResourceString rsLienSuiviNouvelEssai{"lien.SuiviNouvelEssai",
                                             u"Nouvel essai de connexion au serveur principal %s, port %s, toutes "
                                             u"les %d s..."};
const TResourceString rsLienSuiviServeur{"lien.SuiviServeur", u"%s, port %s"};
const TResourceString rsLienSuiviConnecte{"lien.SuiviConnecte", u"Connecté au serveur principal %s : base « %s »"};
const TResourceString rsLienSuiviDeconnecte{"lien.SuiviDeconnecte", u"Déconnecté du serveur principal %s"};
const TResourceString rsLienSuiviSansMotDePasse{
    "lien.SuiviSansMotDePasse",
    u"Aucun mot de passe de service n'est enregistré : le serveur principal refusera le compte SPR. Écrivez-le "
    u"avec MotDePasseService --fichier %s (le mot de passe sur son entrée standard)."};
const TResourceString rsLienSuiviBaseChargee{"lien.SuiviBaseChargee", u"Base « %s » chargée."};
