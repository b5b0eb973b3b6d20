#include "link/RessourcesLien.h"

const TResourceString rsLienImpossiblePublierDeuxBases{"lien.ImpossiblePublierDeuxBases",
                                                       u"Impossible de publier deux bases"};

const TResourceString rsLienVersionNonSupportee{"lien.VersionNonSupportee", u"Version %d non supportée"};
const TResourceString rsLienFormatInconnu{"lien.FormatInconnu", u"Format %d inconnu"};
const TResourceString rsLienExceptionDecodageOrdre{"lien.ExceptionDecodageOrdre",
                                                   u"Exception (%s) pendant le décodége de l'ordre"};
const TResourceString rsLienTailleErronee{"lien.TailleErronee", u"Taille erronée !"};
const TResourceString rsLienTrameClaireRefusee{"lien.TrameClaireRefusee",
                                               u"Format %d refusé : la réception de cette liaison est chiffrée"};
const TResourceString rsLienFileReceptionSaturee{"lien.FileReceptionSaturee",
                                                 u"File de réception saturée (%d octets en attente, %d au plus)"};
const TResourceString rsLienOrdreReseauNonTrouveHexa{"lien.OrdreReseauNonTrouveHexa",
                                                     u"Ordre réseau (0x%x) non trouvé"};
const TResourceString rsLienOrdreReseauNonTrouve{"lien.OrdreReseauNonTrouve", u"Ordre réseau (%d) non trouvé"};
const TResourceString rsLienTailleErroneePourOrdre{"lien.TailleErroneePourOrdre",
                                                   u"Taille erronée (%d hors de [%d,%d])pour ordre %s (0x%x)"};

const TResourceString rsLienNiveauInformations{"lien.NiveauInformations", u"Informations"};
const TResourceString rsLienNiveauAvertissement{"lien.NiveauAvertissement", u"Avertissement"};
const TResourceString rsLienSuppressionSurErreurFatale{"lien.SuppressionSurErreurFatale",
                                                       u"Suppression sur erreur fatale"};
const TResourceString rsLienSuppressionSurErreursMultiples{"lien.SuppressionSurErreursMultiples",
                                                           u"Suppression sur erreurs multiples"};
const TResourceString rsLienMiseEnErreur{"lien.MiseEnErreur", u"Mise en erreur"};
const TResourceString rsLienChangementPriorite{"lien.ChangementPriorite", u"Changement priorité"};
const TResourceString rsLienExceptionSurOrdre{"lien.ExceptionSurOrdre", u"Exception sur Ordre"};
const TResourceString rsLienSousRepertoireCourrier{"lien.SousRepertoireCourrier", u"Courrier"};
const TResourceString rsLienSousRepertoireOriginaux{"lien.SousRepertoireOriginaux", u"Originaux"};
const TResourceString rsLienSousRepertoireCourrierEnvoye{"lien.SousRepertoireCourrierEnvoye", u"Courriers envoyés"};
const TResourceString rsLienSousRepertoireRapportImport{"lien.SousRepertoireRapportImport", u"Rapports import"};
const TResourceString rsLienRangBaseFichierExterneInconnu{"lien.RangBaseFichierExterneInconnu",
                                                          u"Aucune base ouverte au rang %d"};
const TResourceString rsLienTailleFichierExterneDepassee{
    "lien.TailleFichierExterneDepassee", u"Le fichier reçu dépasse sa taille annoncée (%d octets au lieu de %d)"};
const TResourceString rsLienEmpreinteFichierExterneFausse{
    "lien.EmpreinteFichierExterneFausse", u"L'empreinte du fichier reçu (%s) diffère de celle de la base (%s)"};
const TResourceString rsLienAucunInterlocuteur{"lien.AucunInterlocuteur", u"Aucun interlocuteur de genre %d"};
const TResourceString rsLienCompteRenduFichierExterneInconnu{"lien.CompteRenduFichierExterneInconnu",
                                                             u"Compte rendu de fichier externe inconnu : %d"};

const TResourceString rsLienAdresseInvalide{"lien.AdresseInvalide", u"la chaîne %s n'est pas une adresse valide"};
const TResourceString RS_ErreurConversionPortTcp{
    "lien.RS_ErreurConversionPortTcp",
    u"Impossible d'activer l'application sur le port '%s'. Vérifier votre configuration réseau ou essayer avec le "
    u"n° de port correspondant."};
const TResourceString RS_ErreurActivationIpPrecis{
    "lien.RS_ErreurActivationIpPrecis",
    u"Impossible d'activer l'application sur le port %s %d car l'application %s utilise ce port."};
const TResourceString RS_ErreurActivationIpStandard{
    "lien.RS_ErreurActivationIpStandard",
    u"Impossible d'activer l'application sur le port %s %d. Vérifier qu'il n'est pas déjà utilisé par une autre "
    u"application."};
const TResourceString RS_ErreurReseauFormat{"lien.RS_ErreurReseauFormat",
                                            u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\")."};
const TResourceString rsLienErreurGenerale{"lien.ErreurGenerale", u"Erreur générale"};
const TResourceString rsLienErreurEnvoi{"lien.ErreurEnvoi", u"Erreur d'envoi"};
const TResourceString rsLienErreurLecture{"lien.ErreurLecture", u"Erreur de lecture"};
const TResourceString rsLienConnexionImpossible{"lien.ConnexionImpossible", u"Connexion impossible"};
const TResourceString rsLienErreurFermetureConnexion{"lien.ErreurFermetureConnexion", u"Erreur fermeture de connexion"};
const TResourceString rsLienProblemeAcceptationConnexion{"lien.ProblemeAcceptationConnexion",
                                                         u"Problème acceptation connexion cliente"};
const TResourceString rsLienErreurInconnue{"lien.ErreurInconnue", u"Erreur inconnue"};
const TResourceString rsLienVerifierParametresCommunication{
    "lien.VerifierParametresCommunication", u"Vérifier les paramètres de communication et l'état des applications."};
const TResourceString rsLienMessageNonEnvoye{
    "lien.MessageNonEnvoye",
    u"Un message de %d octets n'a pas été envoyé au serveur %s : la connexion n'est pas établie."};
const TResourceString rsLienReponseAutreConnexion{
    "lien.ReponseAutreConnexion", u"Réponse %s de la connexion %d laissée : ce poste est la connexion %d."};

const TResourceString rsLienAnnulationTraitementAvecErreur{"lien.AnnulationTraitementAvecErreur",
                                                           u"Erreur sur traitement comptabilisée dans les Echecs"};
const TResourceString rsLienAnnulationTraitementSansErreur{"lien.AnnulationTraitementSansErreur",
                                                           u"Erreur sur traitement comptabilisée dans les Succes"};
const TResourceString rsLienDroitsInsuffisants{"lien.DroitsInsuffisants", u"Droits insuffisants"};
const TResourceString rsLienSuppressionElementImpossible{"lien.SuppressionElementImpossible",
                                                         u"Erreur(s) lors de la suppression d'un article"};
const TResourceString rsLienModificationElementImpossible{"lien.ModificationElementImpossible",
                                                          u"Modification impossible"};
const TResourceString rsLienModificationElementParDefautImpossible{"lien.ModificationElementParDefautImpossible",
                                                                   u"C'est un article par défaut !!"};
const TResourceString rsLienLettreOriginaleInexistante{
    "lien.LettreOriginaleInexistante", u"Le modèle original de la lettre type est introuvable sur le disque."};
const TResourceString rsLienRepertoireLettresOriginalesInexistant{
    "lien.RepertoireLettresOriginalesInexistant",
    u"Le répertoire contenant les lettres types originales n'existe pas."};
const TResourceString rsLienLoginDejaUtilise{"lien.LoginDejaUtilise", u"Cet identifiant est déjà utilisé !"};
const TResourceString rsLienErreurFichierPhoto{"lien.ErreurFichierPhoto",
                                               u"Erreur lors de la manipulation d'un fichier photo"};
const TResourceString rsLienSuppressionTableauPartielle{"lien.SuppressionTableauPartielle",
                                                        u"Erreur(s) lors de la suppression d'un tableau d'articles"};
const TResourceString rsLienModificationTableauPartielle{"lien.ModificationTableauPartielle",
                                                         u"Erreur(s) lors de la modification d'un tableau d'articles"};
const TResourceString rsLienCreationTableauPartielle{"lien.CreationTableauPartielle",
                                                     u"Erreur(s) lors de la création d'un tableau d'articles"};
const TResourceString rsLienContexteIncorrect{"lien.ContexteIncorrect", u"Contexte d'appel incorrect"};
const TResourceString rsLienArticleAvecReferencesInvalides{"lien.ArticleAvecReferencesInvalides",
                                                           u"Article %s spécifié avec références invalides"};
const TResourceString rsLienReferenceInvalide{"lien.ReferenceInvalide", u"Référence %s %u invalide lors de : %s"};
const TResourceString rsLienCourrierFichierOriginalInexistant{
    "lien.CourrierFichierOriginalInexistant", u"Le modèle original de la lettre type n'existe pas sur le disque."};
const TResourceString rsLienCourrierFichierCourrier{"lien.CourrierFichierCourrier",
                                                    u"Erreur lors de la manipulation d'un fichier courrier"};
const TResourceString rsLienErreurLogiqueMetier{"lien.ErreurLogiqueMetier", u"Erreur logique metier"};
const TResourceString rsLienCreationConseilsTableauPartielle{"lien.CreationConseilsTableauPartielle",
                                                             u"Problème de construction de conseil pour classe"};
const TResourceString rsLienCreationTableauPartielleAPartirEleve{"lien.CreationTableauPartielleAPartirEleve",
                                                                 u"Erreur à l'affectation des options des élèves"};

const TResourceString rsLienListeProxiesNonRecensee{"lien.ListeProxiesNonRecensee", u"Liste proxies non recensée %s"};
const TResourceString rsLienEnvoiSurConnexionClose{"lien.EnvoiSurConnexionClose",
                                                   u"Tentative d'envoi sur connexion close"};
const TResourceString rsLienReentranceEnvoiSynchrone{"lien.ReentranceEnvoiSynchrone",
                                                     u"EnvoyerOrdreReseauSynchrone : réentrance"};
const TResourceString rsLienPerteConnexion{"lien.PerteConnexion",
                                           u"Erreur réseau : probablement dûe à une perte de connexion"};
const TResourceString rsLienReponseInattendue{"lien.ReponseInattendue",
                                              u"Réponse inattendue du serveur \"%0:s\" au lieu de \"%1:s\""};
const TResourceString rsLienReponseForceeNonAutorisee{"lien.ReponseForceeNonAutorisee",
                                                      u" Réponse forcée sur requete non autorisée"};
const TResourceString rsLienMessageDuServeur{"lien.MessageDuServeur", u"Message du serveur"};

const TResourceString rsLienIndiceMethodeInvalide{"lien.IndiceMethodeInvalide", u"L'indice de méthode %d est invalide"};
const TResourceString rsLienInvocationDistanteInterdite{
    "lien.InvocationDistanteInterdite", u"L'invocation à distance n'est pas autorisée pour ce type de service"};
const TResourceString rsLienMethodeDistanteAbsente{"lien.MethodeDistanteAbsente",
                                                   u"Le service distant %s n'offre pas la méthode %s"};
const TResourceString rsLienMethodeDistanteDifferente{
    "lien.MethodeDistanteDifferente", u"La méthode %s du service distant %s n'a pas les paramètres attendus"};
const TResourceString rsLienProxyIncorrect{"lien.ProxyIncorrect", u"Description de proxy incorrecte dans le flux : %s"};
const TResourceString rsLienDonneesAnnexesInconnues{"lien.DonneesAnnexesInconnues",
                                                    u"Le serveur a reçu des données dans un format inconnu"};

const TResourceString rsLienErreurBaseDeDonnees{"lien.ErreurBaseDeDonnees", u"Erreur base de données (%d ms)"};
const TResourceString rsLienDetail{"lien.Detail", u"Détail :"};
const TResourceString rsLienAucuneErreurBaseDeDonnees{"lien.AucuneErreurBaseDeDonnees",
                                                      u"Aucune erreur base de données détectée ! (%d ms)"};
const TResourceString rsLienCorrectionBaseDeDonnees{"lien.CorrectionBaseDeDonnees", u"Correction base de données"};
const TResourceString rsLienAucuneCorrectionNecessaire{"lien.AucuneCorrectionNecessaire",
                                                       u"Aucune correction nécessaire de la base de données !"};
