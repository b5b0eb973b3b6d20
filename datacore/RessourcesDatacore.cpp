#include "datacore/RessourcesDatacore.h"

const TResourceString rsArticleInexistant{"datacore.ArticleInexistant", u"Article inexistant"};
const TResourceString rsCreationArticleImpossible{"datacore.CreationArticleImpossible",
                                                  u"Erreur : création de l'article impossible"};
const TResourceString rsModificationArticleImpossible{"datacore.ModificationArticleImpossible",
                                                      u"Erreur : modification de l'article impossible"};
const TResourceString rsModificationChampProtege{"datacore.ModificationChampProtege",
                                                 u"Tentative de modification d'un champ protégé"};
const TResourceString rsAucuneTransactionOuverte{"datacore.AucuneTransactionOuverte",
                                                 u"Aucune transaction ouverte sur la table %s"};

const TResourceString rsListeNonTrieeAssignSorted{
    "datacore.ListeNonTrieeAssignSorted", u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted"};
const TResourceString rsErreurTri{"datacore.ErreurTri", u"Erreur de tri !"};
const TResourceString rsErreurTriModeIndexation{"datacore.ErreurTriModeIndexation",
                                                u"Erreur de tri (mode indexation) !"};
const TResourceString rsErreurTriDoublon{"datacore.ErreurTriDoublon", u"Erreur de tri (doublon) !"};
const TResourceString rsErreurTriNumeros{"datacore.ErreurTriNumeros",
                                         u"Erreur de tri (numéros articles sur tri non unique)"};
const TResourceString rsIndexSansComparaison{"datacore.IndexSansComparaison",
                                             u"Index sans fonction de comparaison : %s"};

const TResourceString rsErreurReferencement{"datacore.ErreurReferencement", u"Erreur de référencement"};
const TResourceString rsSuppressionArticleReference{"datacore.SuppressionArticleReference",
                                                    u"Tentative de suppression d'un article référencé"};
const TResourceString rsReferenceChampInvalide{"datacore.ReferenceChampInvalide", u"Reference champ invalide : "};
const TResourceString rsReferencementNonDeclare{"datacore.ReferencementNonDeclare",
                                                u"Referencement non declare sur champ : "};
const TResourceString rsTableDuGenre{"datacore.TableDuGenre", u"Table du genre "};

const TResourceString rsResultatArticleInexistant{"datacore.ResultatArticleInexistant", u"Article Inexistant"};
const TResourceString rsResultatArticleExisteDeja{"datacore.ResultatArticleExisteDeja", u"Cet article existe déjà"};
const TResourceString rsResultatModificationImpossible{"datacore.ResultatModificationImpossible",
                                                       u"Modification impossible"};
const TResourceString rsResultatSuppressionImpossible{"datacore.ResultatSuppressionImpossible",
                                                      u"Suppression impossible"};
const TResourceString rsResultatArticleParDefaut{"datacore.ResultatArticleParDefaut",
                                                 u"Le traitement n'est pas autorisé sur un article par défaut"};
const TResourceString rsCollectionSansTransaction{"datacore.CollectionSansTransaction",
                                                  u"Validation ou annulation sans transaction ouverte"};

const TResourceString rsAucuneBasePubliee{"datacore.AucuneBasePubliee", u"Aucune base n'est publiée"};
const TResourceString rsNumeroBaseInvalide{"datacore.NumeroBaseInvalide", u"Numéro de base invalide : %d"};
const TResourceString rsNumeroBaseOccupe{"datacore.NumeroBaseOccupe", u"Le numéro de base %d est déjà pris"};
const TResourceString rsCoupleSansNetBase{"datacore.CoupleSansNetBase", u"Une base ajoutée doit avoir sa base persistante"};
const TResourceString rsServiceNonRecense{"datacore.ServiceNonRecense", u"Service non recensé %s"};
const TResourceString rsProxyServiceVide{"datacore.ProxyServiceVide", u"Aucun proxy donné pour le service %s"};
const TResourceString rsPurgeSuppressionRefusee{"datacore.PurgeSuppressionRefusee",
                                                u"Purge de %s : l'article d'ident %u reste, sa suppression a échoué : %s"};
const TResourceString rsBaseSansGestionnaireTransactions{"datacore.BaseSansGestionnaireTransactions",
                                                         u"La base %d n'a pas de gestionnaire de transactions"};
const TResourceString rsBaseDejaConstruite{"datacore.BaseDejaConstruite", u"La base %d est déjà construite"};

const TResourceString rsLireEnteteFichierErreur{"datacore.LireEnteteFichierErreur",
                                                u"LireEnteteFichier %s : Erreur chargement"};
const TResourceString rsNombreTablesLuesInferieur{"datacore.NombreTablesLuesInferieur",
                                                  u"Nombre de tables lues inférieur au nombre de tables écrites"};
const TResourceString rsNetDonneePlusConnue{
    "datacore.NetDonneePlusConnue",
    u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)"};
const TResourceString rsDifferenceTailleNetDonnee{"datacore.DifferenceTailleNetDonnee",
                                                  u"Différence de taille écrite et lue de la netdonnee %s"};
const TResourceString rsLireCommandeErreur{"datacore.LireCommandeErreur", u"LireCommande %s : Erreur chargement"};
const TResourceString rsEcritureFichierBaseImpossible{"datacore.EcritureFichierBaseImpossible",
                                                      u"Erreur d'écriture dans le fichier %s"};
const TResourceString rsEcritureCommandeImpossible{"datacore.EcritureCommandeImpossible",
                                                   u"Erreur d'écriture d'une commande dans le fichier %s"};
const TResourceString rsIntegriteFluxReconstitue{"datacore.IntegriteFluxReconstitue",
                                                 u"Problème d'intégrité du flux reconstitué"};
const TResourceString rsIndexElementSquelette{"datacore.IndexElementSquelette",
                                              u"Élément de squelette inexistant : %d"};
const TResourceString rsTailleBlocInvalide{"datacore.TailleBlocInvalide", u"Taille de bloc invalide : %d"};
const TResourceString rsLectureHorsFlux{"datacore.LectureHorsFlux", u"Lecture au-delà de la fin du flux"};
const TResourceString rsElementTropGrandFluxMinimal{"datacore.ElementTropGrandFluxMinimal",
                                                    u"Élément trop grand pour le flux minimal : %s"};

const TResourceString rsErreurSerialisationNetDonnee{"datacore.ErreurSerialisationNetDonnee",
                                                     u"Erreur de sérialisation NetDonnee %s"};
const TResourceString rsErreurDeserialisationNetDonnee{"datacore.ErreurDeserialisationNetDonnee",
                                                       u"Erreur de désérialisation NetDonnee %s"};
const TResourceString rsArticleInexistantNetXi{"datacore.ArticleInexistantNetXi", u"Article inexistant %s (%s)"};
const TResourceString rsCanaryArticleNonVerifie{"datacore.CanaryArticleNonVerifie",
                                                u"%s - Canary article non vérifié (décalage ?)"};
const TResourceString rsArticleNonEcrit{"datacore.ArticleNonEcrit", u"%s - Article non écrit"};
const TResourceString rsLireDonneeErreurChargement{"datacore.LireDonneeErreurChargement",
                                                   u"LireDonnee %s : Erreur chargement"};
const TResourceString rsLireArticleErreurConvertion{"datacore.LireArticleErreurConvertion",
                                                    u"LireArticle %s : Erreur de convertion"};
const TResourceString rsLireArticleIdentZero{"datacore.LireArticleIdentZero", u"LireArticle %s : Ident = 0"};
const TResourceString rsLireArticleErreurCreation{"datacore.LireArticleErreurCreation",
                                                  u"LireArticle %s : Erreur de création - %s"};
const TResourceString rsErreurEcritureDonneesTable{"datacore.ErreurEcritureDonneesTable",
                                                   u"Erreur écriture données de la table %s"};
const TResourceString rsDemandeEcritureArticleInexistant{"datacore.DemandeEcritureArticleInexistant",
                                                         u"Demande écriture article inexistant"};
const TResourceString rsExceptionEgal{"datacore.ExceptionEgal", u"Exception = "};
const TResourceString rsNombreArticlesEcritsDifferent{"datacore.NombreArticlesEcritsDifferent",
                                                      u"%s : %d articles écrits pour %d annoncés"};
const TResourceString rsEcritureCanaryImpossible{"datacore.EcritureCanaryImpossible",
                                                 u"%s - Ecriture canary article impossible : %s"};
const TResourceString rsImpossibleCreerArticle{"datacore.ImpossibleCreerArticle",
                                               u"Impossible de créer un article (%s) - Erreur = %d"};
const TResourceString rsImpossibleModifierArticle{"datacore.ImpossibleModifierArticle",
                                                  u"Impossible de modifier unarticle (%s) - Erreur = %d"};
const TResourceString rsImpossibleSupprimerArticle{"datacore.ImpossibleSupprimerArticle",
                                                   u"Impossible de supprimer un article (%s) - Erreur = %d"};
const TResourceString rsErreurConversionDeserialisation{"datacore.ErreurConversionDeserialisation",
                                                        u"Erreur conversion déserialisation %s (%s)"};
const TResourceString rsErreurConversionSerialisation{"datacore.ErreurConversionSerialisation",
                                                      u"Erreur conversion sérialisation %s"};
const TResourceString rsImpossibleCreerFichier{"datacore.ImpossibleCreerFichier",
                                               u"Impossible de créer le fichier %s"};
const TResourceString rsFichierNExistePas{"datacore.FichierNExistePas", u"Le fichier %s n'existe pas"};
const TResourceString rsImpossibleOuvrirFichier{"datacore.ImpossibleOuvrirFichier",
                                                u"Impossible d'ouvrir le fichier %s"};
const TResourceString rsFichierOuvertInvalide{"datacore.FichierOuvertInvalide", u"Fichier ouvert invalide"};
const TResourceString rsReouvertureFichierImpossible{"datacore.ReouvertureFichierImpossible",
                                                     u"RéOuverture fichier impossible"};
const TResourceString rsImpossibleCopierFichier{"datacore.ImpossibleCopierFichier",
                                                u"Impossible de copier le fichier %s en %s"};
const TResourceString rsFichierPasALire{"datacore.FichierPasALire",
                                        u"Le fichier %s n'est pas à lire dans la version %s"};
const TResourceString rsLireFormatFichierInconnu{"datacore.LireFormatFichierInconnu",
                                                 u"TNetFichier.Lire : Format de fichier inconnu"};
const TResourceString rsLireErreurLecture{"datacore.LireErreurLecture", u"TNetFichier.Lire : Erreur de lecture %s"};
const TResourceString rsErreurLectureDonnees{"datacore.ErreurLectureDonnees", u"Erreur de lecture donnees"};
const TResourceString rsErreurLectureCommandes{"datacore.ErreurLectureCommandes", u"%s : Erreur de lecture"};
const TResourceString rsCommandesSurConversion{
    "datacore.CommandesSurConversion", u"Le fichier %s contient des commandes d'une version antérieure"};
const TResourceString rsEcrireAucuneClasseEcriture{"datacore.EcrireAucuneClasseEcriture",
                                                   u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée"};
const TResourceString rsErreurEcritureDonnee{"datacore.ErreurEcritureDonnee", u"%s : Erreur d'écriture"};
const TResourceString rsEcrireErreurSurEcriture{"datacore.EcrireErreurSurEcriture",
                                                u"TNetFichier.Ecrire : Erreur sur écriture %s"};
const TResourceString rsCopieIncomplete{"datacore.CopieIncomplete",
                                        u"Copie incomplète dans le fichier %s : %d octets écrits sur %d"};
const TResourceString rsEcrireCommandesErreur{"datacore.EcrireCommandesErreur",
                                              u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s"};
const TResourceString rsFlushFichierImpossible{"datacore.FlushFichierImpossible",
                                               u"Impossible d'écrire le fichier %s sur le disque"};
const TResourceString rsAucunSerialiseurNetTable{"datacore.AucunSerialiseurNetTable",
                                                 u"Table stockée %s sans sérialiseur d'enregistrement"};
const TResourceString rsVariableGlobaleAbsente{"datacore.VariableGlobaleAbsente",
                                               u"Variable globale de base non fournie"};
const TResourceString rsErreurEcritureFluxMinimal{"datacore.ErreurEcritureFluxMinimal",
                                                  u"Erreur d'écriture du flux minimal"};
const TResourceString rsTailleEmpreinteIncoherente{
    "datacore.TailleEmpreinteIncoherente", u"Une empreinte du squelette n'a pas la taille des empreintes du squelette"};

const TResourceString rsNetBaseLectureUlterieureImpossible{"datacore.NetBaseLectureUlterieureImpossible",
                                                           u"Lecture de base ultérieure impossible"};
const TResourceString rsNetBaseFichierInexistant{"datacore.NetBaseFichierInexistant", u"Le fichier n'existe pas !"};
const TResourceString rsNetBaseFichierUtilise{"datacore.NetBaseFichierUtilise",
                                              u"Le fichier est utilisé par un autre processus"};
const TResourceString rsNetBaseFichierInvalide{"datacore.NetBaseFichierInvalide", u"Fichier invalide"};
const TResourceString rsNetBaseLectureBase{"datacore.NetBaseLectureBase", u"Lecture de la base %s"};
const TResourceString rsNetBaseConversionBase{"datacore.NetBaseConversionBase", u"Conversion de la base de %s en %s"};
const TResourceString rsNetBaseErreurLectureBase{"datacore.NetBaseErreurLectureBase", u"Erreur lecture base"};
const TResourceString rsNetBaseCreationBase{"datacore.NetBaseCreationBase", u"Création de la base %s"};
const TResourceString rsNetBaseVersionUlterieure{
    "datacore.NetBaseVersionUlterieure", u"Cette base est illisible car enregistrée avec une version ultérieure !"};
const TResourceString rsNetBaseMalCompactee{"datacore.NetBaseMalCompactee", u"La base n'est pas correctement compactée."};
const TResourceString rsNetBaseEnregistrerAvecDerniereVersion{
    "datacore.NetBaseEnregistrerAvecDerniereVersion",
    u"Veuillez l'enregistrer à nouveau avec la dernière version de %s pour pouvoir l'ouvrir dans %s."};
const TResourceString rsNetBaseInstallationNePermetPas{"datacore.NetBaseInstallationNePermetPas",
                                                       u"Votre installation ne vous permet pas de lire cette base !"};
const TResourceString rsNetBaseVerrouillageImpossible{"datacore.NetBaseVerrouillageImpossible",
                                                      u"Impossible de verrouiller les fichiers de la base %s"};
const TResourceString rsNetBaseFichierNonVerrouille{"datacore.NetBaseFichierNonVerrouille",
                                                    u"Fichier %s non verrouillé"};
const TResourceString rsNetBaseCopieIncomplete{"datacore.NetBaseCopieIncomplete",
                                               u"Copie incomplète du fichier %s (%d octets sur %d)"};
const TResourceString rsNetBaseEnregistrementEnCours{"datacore.NetBaseEnregistrementEnCours",
                                                     u"Enregistrement base en cours"};
const TResourceString rsNetBaseErreurEcritureBase{"datacore.NetBaseErreurEcritureBase", u"Erreur écriture base"};
const TResourceString rsNetBaseCopieSurBaseSource{"datacore.NetBaseCopieSurBaseSource",
                                                  u"Appel EnregistrerUneCopieSous avec même fichier que la base source"};
const TResourceString rsNetBaseSuppressionMemeNomImpossible{
    "datacore.NetBaseSuppressionMemeNomImpossible", u"Impossible de supprimer les fichiers de meme nom avant écriture"};
const TResourceString rsNetBaseErreurCopieFichier{"datacore.NetBaseErreurCopieFichier",
                                                  u"Erreur de copie du fichier %s en %s"};
const TResourceString rsNetBaseChargementParametresUtilisateur{"datacore.NetBaseChargementParametresUtilisateur",
                                                               u"Chargement des paramètres utilisateur"};
const TResourceString rsNetBaseEnregistrementParametresUtilisateurs{
    "datacore.NetBaseEnregistrementParametresUtilisateurs", u"Enregistrement des paramètres utilisateurs"};
const TResourceString rsNetBaseExceptionParametresUtilisateurs{
    "datacore.NetBaseExceptionParametresUtilisateurs", u"Exception (%s) en lisant les paramètres utilisateurs."};
const TResourceString rsNetBaseExceptionFluxParametresUtilisateurs{
    "datacore.NetBaseExceptionFluxParametresUtilisateurs",
    u"Exception (%s) en lisant le flux des paramètres utilisateurs."};
const TResourceString rsNetBaseFlushEnErreur{"datacore.NetBaseFlushEnErreur", u"Flush en erreur"};
const TResourceString rsNetBaseErreurEcritureFermetureBase{"datacore.NetBaseErreurEcritureFermetureBase",
                                                           u"Erreur écriture fichier : fermeture base"};
const TResourceString rsNetBaseErreurEcritureFlush{"datacore.NetBaseErreurEcritureFlush",
                                                   u"Erreur écriture fichier : Flush"};
const TResourceString rsNomParametresBaseIncorrect{"datacore.NomParametresBaseIncorrect",
                                                   u"Nom de paramètres de base incorrect (décalage ?)"};
const TResourceString rsCanaryParametresNonVerifie{"datacore.CanaryParametresNonVerifie",
                                                   u"Canary non vérifié (décalage ?)"};
const TResourceString rsCommandeNetDonneeInconnue{"datacore.CommandeNetDonneeInconnue",
                                                  u"Commande reçue pour une donnée inconnue : %s"};
const TResourceString rsCommandeSansContexte{"datacore.CommandeSansContexte",
                                             u"Commande lue sans contexte de base : donnée %s introuvable"};
const TResourceString rsCommandeParametreNombreValeurs{"datacore.CommandeParametreNombreValeurs",
                                                       u"Commande de paramètres %s : nombre de valeurs incorrect (%d)"};
const TResourceString rsCommandeParametreValeurInvalide{"datacore.CommandeParametreValeurInvalide",
                                                        u"Commande de paramètres %s : la valeur %s n'est pas un paramètre"};
const TResourceString rsCommandeArticleGenreInconnu{"datacore.CommandeArticleGenreInconnu",
                                                    u"Commande d'article : genre de modification inconnu (%d)"};
const TResourceString rsCommandeArticleSansNetXi{"datacore.CommandeArticleSansNetXi",
                                                 u"Commande d'article : la donnée %s n'est pas une table stockée"};
const TResourceString rsArticleSerialiseSansNetXi{"datacore.ArticleSerialiseSansNetXi",
                                                  u"Article sérialisé sans table stockée"};
const TResourceString rsGestionOubliFinTransaction{"datacore.GestionOubliFinTransaction", u"GestionOubliFinTransaction"};
const TResourceString rsEExceptionEcritureCommande{"datacore.EExceptionEcritureCommande", u"EExceptionEcritureCommande"};
const TResourceString rsExceptionInattendueCommitCommandes{"datacore.ExceptionInattendueCommitCommandes",
                                                           u"Exception inattendue sur CommitCommandes"};
const TResourceString rsErreurEcritureArticleClientServeur{"datacore.ErreurEcritureArticleClientServeur",
                                                           u"Erreur écriture article mode client/serveur"};
const TResourceString rsTentativeReconnexionEchec{"datacore.TentativeReconnexionEchec", u"TentativeReconnexion en échec"};
const TResourceString rsErreurLectureEnteteNetXi{"datacore.ErreurLectureEnteteNetXi", u"%s : Erreur lecture entête"};
const TResourceString rsErreurEcritureEnteteNetXi{"datacore.ErreurEcritureEnteteNetXi", u"%s : Erreur écriture entête"};

const TResourceString rsIdentifiantBaseDifferent{"datacore.IdentifiantBaseDifferent",
                                                 u"IdentifiantBase différent dans le fichier %s"};
const TResourceString rsErreurLectureEnteteDonnee{"datacore.ErreurLectureEnteteDonnee",
                                                  u"Erreur lecture entête de la donnée %s"};

const TResourceString rsComportementNonImplemente{"datacore.ComportementNonImplemente",
                                                  u"Le comportement client serveur %s n'est pas implémenté par la classe"};
const TResourceString rsObjetNonOrdreReseau{"datacore.ObjetNonOrdreReseau",
                                            u"L'objet de classe %s n'est pas un TOrdreReseau"};
const TResourceString rsTempsNotificationClients{"datacore.TempsNotificationClients",
                                                 u"Temps passé à notifier les clients de %d modifications : %d ms"};
const TResourceString rsServiceVerifiablesVerifier{"datacore.ServiceVerifiablesVerifier", u"TServiceVerifiables.Verifier"};
