#include "shell/OptionsProduits.h"

#include "shell/OptionsLibrairies.h"

namespace {

MK_OPTION(OptionsCommunProduits_debug, TypeInfo_Boolean, u"active le mode de debug");
MK_OPTION(OptionsCommunProduits_autoriser_mdpSPR_vide, TypeInfo_Boolean, u"autorise un mot de passe vide pour KEE");
MK_OPTION(OptionsCommunProduits_tracetachecompactage, TypeInfo_Boolean,
          u"active les traces de la tache de compactage dans le journal d'événements");
MK_OPTION(OptionsCommunProduits_autoriser_motdepasseadminvide, TypeInfo_Boolean,
          u"supprime le contrôle sur la taille du mot de passe administrateur");
MK_OPTION(OptionsCommunProduits_demandeexportsts_urltestactive, TypeInfo_Boolean,
          u"activation url de test de demande d'export QEL vers STS");
MK_OPTION(OptionsCommunProduits_demandeexportsts_urltest, TypeInfo_String,
          u"url de test de demande d'export QEL vers STS");
MK_OPTION(OptionsCommunProduits_demandeexportent_urltestactive, TypeInfo_Boolean,
          u"activation url de test de demande d'export QEL vers les ENT");
MK_OPTION(OptionsCommunProduits_demandeexportent_urltest, TypeInfo_String,
          u"url de test de demande d'export QEL vers les ENT");
MK_OPTION(OptionsCommunProduits_majautoserviceweb_actif, TypeInfo_Boolean,
          u"mise à jour automatique par le service web (sinon par le programme de mise à jour FTP)");
MK_OPTION(OptionsCommunProduits_majautoserviceweb_testserveurmaj, TypeInfo_Boolean,
          u"activation du serveur-test d'install des MAJ");
MK_OPTION(OptionsCommunProduits_majautoserviceweb_urltestactive, TypeInfo_Boolean,
          u"activation url de test du service web de MAJ Automatique");
MK_OPTION(OptionsCommunProduits_majautoserviceweb_urltest, TypeInfo_String,
          u"url de test du service web de MAJ Automatique");
MK_OPTION(OptionsCommunProduits_majautoserviceweb_timersleep, TypeInfo_Cardinal,
          u"Temps (en ms) que l'application va mettre pour quitter");
MK_OPTION(OptionsCommunProduits_infosdynserviceweb_urltestactive, TypeInfo_Boolean,
          u"activation url de test du service web des infos dynamiques");
MK_OPTION(OptionsCommunProduits_infosdynserviceweb_urltest, TypeInfo_String,
          u"url de test du service web des infos dynamiques");
MK_OPTION(OptionsCommunProduits_SMS_Envoyer, TypeInfo_Boolean, u"Désactiver cette option pour tests");
MK_OPTION(OptionsCommunProduits_SMS_UtiliserWinInet, TypeInfo_Boolean, u"Utiliser Wininet.dll (sinon envoi avec ICS)");
MK_OPTION(OptionsCommunProduits_SMS_TracerEnvoi, TypeInfo_Boolean, u"Tracer la requête émise");
MK_OPTION(OptionsCommunProduits_SMS_TracerReponse, TypeInfo_Boolean, u"Tracer la réponse");
MK_OPTION(OptionsCommunProduits_SMS_ModeTest, TypeInfo_Boolean, u"Utiliser le serveur sms de test");
MK_OPTION(OptionsCommunProduits_SMS_NomServeurTest, TypeInfo_String, u"Nom du Serveur SMS de test");
MK_OPTION(OptionsCommunProduits_SMS_PortServeurTest, TypeInfo_Integer, u"Port du Serveur SMS de test");
MK_OPTION(OptionsCommunProduits_SMS_VersionGestionnaireSMS, TypeInfo_Integer,
          u"Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)");
MK_OPTION(OptionsCommunProduits_VerifRegistreMenuMorvane, TypeInfo_Boolean,
          u"Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le menu morvane");
MK_OPTION(OptionsCommunProduits_NotifiantReseau_Seuil, TypeInfo_Integer,
          u"Seuil de déclenchement d'envoi des notifications");
MK_OPTION(OptionsCommunProduits_NotifiantReseau_NbNotifications, TypeInfo_Integer,
          u"Nombre de notifications simultanné");
MK_OPTION(OptionsCommunProduits_serveurhttp_TracesThreadEcoute, TypeInfo_Boolean, u"");
MK_OPTION(OptionsCommunProduits_DebugGestionCache_AffichePatience, TypeInfo_Boolean,
          u"Affiche une fenêtre de patience lorsqu'on enregistre le cache");
MK_TYPEINFO_RECORD(TypeOptionsCommunProduits_demandeexportsts,
                   MK_CHAMP(TypeOptionsCommunProduits_demandeexportsts, urltestactive,
                            &TypeInfo_OptionsCommunProduits_demandeexportsts_urltestactive),
                   MK_CHAMP(TypeOptionsCommunProduits_demandeexportsts, urltest,
                            &TypeInfo_OptionsCommunProduits_demandeexportsts_urltest));
MK_TYPEINFO_RECORD(TypeOptionsCommunProduits_demandeexportent,
                   MK_CHAMP(TypeOptionsCommunProduits_demandeexportent, urltestactive,
                            &TypeInfo_OptionsCommunProduits_demandeexportent_urltestactive),
                   MK_CHAMP(TypeOptionsCommunProduits_demandeexportent, urltest,
                            &TypeInfo_OptionsCommunProduits_demandeexportent_urltest));
MK_TYPEINFO_RECORD(TypeOptionsCommunProduits_majautoserviceweb,
                   MK_CHAMP(TypeOptionsCommunProduits_majautoserviceweb, actif,
                            &TypeInfo_OptionsCommunProduits_majautoserviceweb_actif),
                   MK_CHAMP(TypeOptionsCommunProduits_majautoserviceweb, testserveurmaj,
                            &TypeInfo_OptionsCommunProduits_majautoserviceweb_testserveurmaj),
                   MK_CHAMP(TypeOptionsCommunProduits_majautoserviceweb, urltestactive,
                            &TypeInfo_OptionsCommunProduits_majautoserviceweb_urltestactive),
                   MK_CHAMP(TypeOptionsCommunProduits_majautoserviceweb, urltest,
                            &TypeInfo_OptionsCommunProduits_majautoserviceweb_urltest),
                   MK_CHAMP(TypeOptionsCommunProduits_majautoserviceweb, timersleep,
                            &TypeInfo_OptionsCommunProduits_majautoserviceweb_timersleep));
MK_TYPEINFO_RECORD(TypeOptionsCommunProduits_infosdynserviceweb,
                   MK_CHAMP(TypeOptionsCommunProduits_infosdynserviceweb, urltestactive,
                            &TypeInfo_OptionsCommunProduits_infosdynserviceweb_urltestactive),
                   MK_CHAMP(TypeOptionsCommunProduits_infosdynserviceweb, urltest,
                            &TypeInfo_OptionsCommunProduits_infosdynserviceweb_urltest));
MK_TYPEINFO_RECORD(
    TypeOptionsCommunProduits_SMS,
    MK_CHAMP(TypeOptionsCommunProduits_SMS, Envoyer, &TypeInfo_OptionsCommunProduits_SMS_Envoyer),
    MK_CHAMP(TypeOptionsCommunProduits_SMS, UtiliserWinInet, &TypeInfo_OptionsCommunProduits_SMS_UtiliserWinInet),
    MK_CHAMP(TypeOptionsCommunProduits_SMS, TracerEnvoi, &TypeInfo_OptionsCommunProduits_SMS_TracerEnvoi),
    MK_CHAMP(TypeOptionsCommunProduits_SMS, TracerReponse, &TypeInfo_OptionsCommunProduits_SMS_TracerReponse),
    MK_CHAMP(TypeOptionsCommunProduits_SMS, ModeTest, &TypeInfo_OptionsCommunProduits_SMS_ModeTest),
    MK_CHAMP(TypeOptionsCommunProduits_SMS, NomServeurTest, &TypeInfo_OptionsCommunProduits_SMS_NomServeurTest),
    MK_CHAMP(TypeOptionsCommunProduits_SMS, PortServeurTest, &TypeInfo_OptionsCommunProduits_SMS_PortServeurTest),
    MK_CHAMP(TypeOptionsCommunProduits_SMS, VersionGestionnaireSMS,
             &TypeInfo_OptionsCommunProduits_SMS_VersionGestionnaireSMS));
MK_TYPEINFO_RECORD(TypeOptionsCommunProduits_NotifiantReseau,
                   MK_CHAMP(TypeOptionsCommunProduits_NotifiantReseau, Seuil,
                            &TypeInfo_OptionsCommunProduits_NotifiantReseau_Seuil),
                   MK_CHAMP(TypeOptionsCommunProduits_NotifiantReseau, NbNotifications,
                            &TypeInfo_OptionsCommunProduits_NotifiantReseau_NbNotifications));
MK_TYPEINFO_RECORD(TypeOptionsCommunProduits_serveurhttp,
                   MK_CHAMP(TypeOptionsCommunProduits_serveurhttp, TracesThreadEcoute,
                            &TypeInfo_OptionsCommunProduits_serveurhttp_TracesThreadEcoute));
MK_TYPEINFO_RECORD(TypeOptionsCommunProduits_DebugGestionCache,
                   MK_CHAMP(TypeOptionsCommunProduits_DebugGestionCache, AffichePatience,
                            &TypeInfo_OptionsCommunProduits_DebugGestionCache_AffichePatience));
inline constexpr TChampTypeInfo TypeOptionsCommunProduits_Champs[] = {
    MK_CHAMP(TypeOptionsCommunProduits, debug, &TypeInfo_OptionsCommunProduits_debug),
    MK_CHAMP(TypeOptionsCommunProduits, autoriser_mdpSPR_vide, &TypeInfo_OptionsCommunProduits_autoriser_mdpSPR_vide),
    MK_CHAMP(TypeOptionsCommunProduits, tracetachecompactage, &TypeInfo_OptionsCommunProduits_tracetachecompactage),
    MK_CHAMP(TypeOptionsCommunProduits, autoriser_motdepasseadminvide,
             &TypeInfo_OptionsCommunProduits_autoriser_motdepasseadminvide),
    MK_CHAMP(TypeOptionsCommunProduits, demandeexportsts, &TypeInfo_TypeOptionsCommunProduits_demandeexportsts),
    MK_CHAMP(TypeOptionsCommunProduits, demandeexportent, &TypeInfo_TypeOptionsCommunProduits_demandeexportent),
    MK_CHAMP(TypeOptionsCommunProduits, majautoserviceweb, &TypeInfo_TypeOptionsCommunProduits_majautoserviceweb),
    MK_CHAMP(TypeOptionsCommunProduits, infosdynserviceweb, &TypeInfo_TypeOptionsCommunProduits_infosdynserviceweb),
    MK_CHAMP(TypeOptionsCommunProduits, SMS, &TypeInfo_TypeOptionsCommunProduits_SMS),
    MK_CHAMP(TypeOptionsCommunProduits, VerifRegistreMenuMorvane,
             &TypeInfo_OptionsCommunProduits_VerifRegistreMenuMorvane),
    MK_CHAMP(TypeOptionsCommunProduits, NotifiantReseau, &TypeInfo_TypeOptionsCommunProduits_NotifiantReseau),
    MK_CHAMP(TypeOptionsCommunProduits, serveurhttp, &TypeInfo_TypeOptionsCommunProduits_serveurhttp),
    MK_CHAMP(TypeOptionsCommunProduits, DebugGestionCache, &TypeInfo_TypeOptionsCommunProduits_DebugGestionCache)};
inline constexpr TAttributType TypeOptionsCommunProduits_Declarations[] = {
    AttributDeclNomOptions(u"Options CommunProduits")};
inline constexpr TTypeInfo TypeOptionsCommunProduits_Info = AvecDeclarations(
    TypeInfoRecord<TypeOptionsCommunProduits>(u"TypeOptionsCommunProduits", TypeOptionsCommunProduits_Champs),
    TypeOptionsCommunProduits_Declarations);

MK_OPTION(OptionsCommunProduitsFichiersInternet_ActiverRegroupement, TypeInfo_Boolean,
          u"Activer le regroupement des fichiers internet");
MK_OPTION(OptionsCommunProduitsFichiersInternet_ActiverLectureRessource, TypeInfo_Boolean,
          u"Activer la lecture des fichiers internet dans un fichier ressource");
MK_OPTION(OptionsCommunProduitsFichiersInternet_InclureFichiersDebug, TypeInfo_Boolean,
          u"Inclure les fichiers de debug");
MK_OPTION(OptionsCommunProduitsFichiersInternet_Offuscateur_ActiverOffuscateurJs, TypeInfo_Boolean,
          u"Activer offuscateur Javascript");
MK_OPTION(OptionsCommunProduitsFichiersInternet_Offuscateur_ActiverOffuscateurCss, TypeInfo_Boolean,
          u"Activer offuscateur Css");
MK_OPTION(OptionsCommunProduitsFichiersInternet_Offuscateur_ActiverTrace, TypeInfo_Boolean,
          u"Activer trace offuscateur");
MK_OPTION(OptionsCommunProduitsFichiersInternet_Offuscateur_SupprimerCommentaires, TypeInfo_Boolean,
          u"Supprimer les commentaires");
MK_OPTION(OptionsCommunProduitsFichiersInternet_Offuscateur_SupprimerCaracteresInutile, TypeInfo_Boolean,
          u"Supprimer les caracteres inutiles (fichiers Js)");
MK_OPTION(OptionsCommunProduitsFichiersInternet_Offuscateur_SupprimerAssert, TypeInfo_Boolean,
          u"Supprimer les assert (fichiers Js)");
MK_OPTION(OptionsCommunProduitsFichiersInternet_Offuscateur_SupprimerZonesDebug, TypeInfo_Boolean,
          u"Supprimer les zones DEBUG \"/*[IFDEBUG]*/\"");
MK_OPTION(OptionsCommunProduitsFichiersInternet_Offuscateur_MaxCaracteresLigne, TypeInfo_Integer,
          u"Nombre Max de caracteres par ligne (0 : pas de contrôle)");
MK_TYPEINFO_RECORD(TypeOptionsCommunProduitsFichiersInternet_Offuscateur,
                   MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet_Offuscateur, ActiverOffuscateurJs,
                            &TypeInfo_OptionsCommunProduitsFichiersInternet_Offuscateur_ActiverOffuscateurJs),
                   MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet_Offuscateur, ActiverOffuscateurCss,
                            &TypeInfo_OptionsCommunProduitsFichiersInternet_Offuscateur_ActiverOffuscateurCss),
                   MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet_Offuscateur, ActiverTrace,
                            &TypeInfo_OptionsCommunProduitsFichiersInternet_Offuscateur_ActiverTrace),
                   MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet_Offuscateur, SupprimerCommentaires,
                            &TypeInfo_OptionsCommunProduitsFichiersInternet_Offuscateur_SupprimerCommentaires),
                   MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet_Offuscateur, SupprimerCaracteresInutile,
                            &TypeInfo_OptionsCommunProduitsFichiersInternet_Offuscateur_SupprimerCaracteresInutile),
                   MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet_Offuscateur, SupprimerAssert,
                            &TypeInfo_OptionsCommunProduitsFichiersInternet_Offuscateur_SupprimerAssert),
                   MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet_Offuscateur, SupprimerZonesDebug,
                            &TypeInfo_OptionsCommunProduitsFichiersInternet_Offuscateur_SupprimerZonesDebug),
                   MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet_Offuscateur, MaxCaracteresLigne,
                            &TypeInfo_OptionsCommunProduitsFichiersInternet_Offuscateur_MaxCaracteresLigne));
inline constexpr TChampTypeInfo TypeOptionsCommunProduitsFichiersInternet_Champs[] = {
    MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet, ActiverRegroupement,
             &TypeInfo_OptionsCommunProduitsFichiersInternet_ActiverRegroupement),
    MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet, ActiverLectureRessource,
             &TypeInfo_OptionsCommunProduitsFichiersInternet_ActiverLectureRessource),
    MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet, InclureFichiersDebug,
             &TypeInfo_OptionsCommunProduitsFichiersInternet_InclureFichiersDebug),
    MK_CHAMP(TypeOptionsCommunProduitsFichiersInternet, Offuscateur,
             &TypeInfo_TypeOptionsCommunProduitsFichiersInternet_Offuscateur)};
inline constexpr TAttributType TypeOptionsCommunProduitsFichiersInternet_Declarations[] = {
    AttributDeclNomOptions(u"Options CommunProduits Fichiers Internet")};
inline constexpr TTypeInfo TypeOptionsCommunProduitsFichiersInternet_Info = AvecDeclarations(
    TypeInfoRecord<TypeOptionsCommunProduitsFichiersInternet>(u"TypeOptionsCommunProduitsFichiersInternet",
                                                              TypeOptionsCommunProduitsFichiersInternet_Champs),
    TypeOptionsCommunProduitsFichiersInternet_Declarations);

MK_OPTION(OptionsCommunProduitsServeurHttp_TempsExpirationSessionEnSecondes, TypeInfo_Integer,
          u"Temps d'expiration après inactivité pour une session (en secondes)");
MK_OPTION(OptionsCommunProduitsServeurHttp_ServeurHttpEstClientCas, TypeInfo_Boolean,
          u"Le serveur HTTP est client CAS");
MK_OPTION(OptionsCommunProduitsServeurHttp_ActiverGenerationCertificat, TypeInfo_Boolean,
          u"Permet de générer un certificat bidon pour le poste");
MK_OPTION(OptionsCommunProduitsServeurHttp_PermettreUsurpationUrlClientCas, TypeInfo_Boolean,
          u"Permet dans la fiche de test CAS d'usurper l'identité d'un autre .net dont on a défini l'adresse de "
          u"service)");
MK_OPTION(OptionsCommunProduitsServeurHttp_AutoriserServeurCasHttp, TypeInfo_Boolean,
          u"Permet de valider les tickets auprès d'un serveur CAS en http (sans chiffrement ni authentification du "
          u"serveur)");
MK_OPTION(OptionsCommunProduitsServeurHttp_AutoritesServeurCas, TypeInfo_String,
          u"Fichier PEM des autorités de certification reconnues pour le serveur CAS (vide : celles du système)");
inline constexpr TChampTypeInfo TypeOptionsCommunProduitsServeurHttp_Champs[] = {
    MK_CHAMP(TypeOptionsCommunProduitsServeurHttp, TempsExpirationSessionEnSecondes,
             &TypeInfo_OptionsCommunProduitsServeurHttp_TempsExpirationSessionEnSecondes),
    MK_CHAMP(TypeOptionsCommunProduitsServeurHttp, ServeurHttpEstClientCas,
             &TypeInfo_OptionsCommunProduitsServeurHttp_ServeurHttpEstClientCas),
    MK_CHAMP(TypeOptionsCommunProduitsServeurHttp, ActiverGenerationCertificat,
             &TypeInfo_OptionsCommunProduitsServeurHttp_ActiverGenerationCertificat),
    MK_CHAMP(TypeOptionsCommunProduitsServeurHttp, PermettreUsurpationUrlClientCas,
             &TypeInfo_OptionsCommunProduitsServeurHttp_PermettreUsurpationUrlClientCas),
    MK_CHAMP(TypeOptionsCommunProduitsServeurHttp, AutoriserServeurCasHttp,
             &TypeInfo_OptionsCommunProduitsServeurHttp_AutoriserServeurCasHttp),
    MK_CHAMP(TypeOptionsCommunProduitsServeurHttp, AutoritesServeurCas,
             &TypeInfo_OptionsCommunProduitsServeurHttp_AutoritesServeurCas)};
inline constexpr TAttributType TypeOptionsCommunProduitsServeurHttp_Declarations[] = {
    AttributDeclNomOptions(u"Options CommunProduits .NET")};
inline constexpr TTypeInfo TypeOptionsCommunProduitsServeurHttp_Info =
    AvecDeclarations(TypeInfoRecord<TypeOptionsCommunProduitsServeurHttp>(u"TypeOptionsCommunProduitsServeurHttp",
                                                                          TypeOptionsCommunProduitsServeurHttp_Champs),
                     TypeOptionsCommunProduitsServeurHttp_Declarations);

MK_OPTION(OptionsApplicationImpression_TraceCadre, TypeInfo_Boolean, u"trace les cadres d'impression");
MK_OPTION(OptionsApplicationImpression_ExportICal, TypeInfo_Boolean, u"Permettre l'export ical");
MK_OPTION(OptionsApplicationImpression_AvecLoginMDP, TypeInfo_Boolean,
          u"Force la présence des logins et mot de passe sur les fiches identités");
MK_OPTION(OptionsApplicationImpression_Parametres_InfosLecture, TypeInfo_Boolean,
          u"Informations de lecture des parametres d'impression utilisateurs");
MK_OPTION(OptionsApplicationImpression_Parametres_Reinitialisation, TypeInfo_Boolean,
          u"Réinitialisation des parametres à chaque ouverture de fiche");
MK_TYPEINFO_RECORD(TypeOptionsApplicationImpression_Parametres,
                   MK_CHAMP(TypeOptionsApplicationImpression_Parametres, InfosLecture,
                            &TypeInfo_OptionsApplicationImpression_Parametres_InfosLecture),
                   MK_CHAMP(TypeOptionsApplicationImpression_Parametres, Reinitialisation,
                            &TypeInfo_OptionsApplicationImpression_Parametres_Reinitialisation));
inline constexpr TChampTypeInfo TypeOptionsApplicationImpression_Champs[] = {
    MK_CHAMP(TypeOptionsApplicationImpression, TraceCadre, &TypeInfo_OptionsApplicationImpression_TraceCadre),
    MK_CHAMP(TypeOptionsApplicationImpression, ExportICal, &TypeInfo_OptionsApplicationImpression_ExportICal),
    MK_CHAMP(TypeOptionsApplicationImpression, AvecLoginMDP, &TypeInfo_OptionsApplicationImpression_AvecLoginMDP),
    MK_CHAMP(TypeOptionsApplicationImpression, Parametres, &TypeInfo_TypeOptionsApplicationImpression_Parametres)};
inline constexpr TAttributType TypeOptionsApplicationImpression_Declarations[] = {
    AttributDeclNomOptions(u"Options VIRAMEL Impression")};
inline constexpr TTypeInfo TypeOptionsApplicationImpression_Info =
    AvecDeclarations(TypeInfoRecord<TypeOptionsApplicationImpression>(u"TypeOptionsApplicationImpression",
                                                                      TypeOptionsApplicationImpression_Champs),
                     TypeOptionsApplicationImpression_Declarations);

MK_OPTION(OptionsApplicationServeurHttp_ActiverRecuperationInfosConnexion, TypeInfo_Boolean,
          u"Activer récupération des infos connexion");
MK_OPTION(OptionsApplicationServeurHttp_Debug, TypeInfo_Boolean,
          u"Remplace en partie le mode de compilation production : avec traces, sans offuscation");
MK_OPTION(OptionsApplicationServeurHttp_FenetreDebug, TypeInfo_TypeOptionHttpFenetreDebug,
          u"Fenêtre de debug sur le client leger par la touche Ctrl + ²");
MK_OPTION(OptionsApplicationServeurHttp_AfficherClesTraductions, TypeInfo_Boolean,
          u"Afficher les clés de traductions sur le client leger");
MK_OPTION(OptionsApplicationServeurHttp_TestServeurHTTP_Enregistrement, TypeInfo_Boolean,
          u"Ancienne option de compil TESTSERVEURHTTP_ENREGISTREMENT");
MK_OPTION(OptionsApplicationServeurHttp_ChiffrementNumeroRessource, TypeInfo_Boolean, u"Chiffrement numero ressource");
MK_OPTION(OptionsApplicationServeurHttp_ChiffrementURL, TypeInfo_Boolean, u"Chiffrement URL");
inline constexpr TChampTypeInfo TypeOptionsApplicationServeurHttp_Champs[] = {
    MK_CHAMP(TypeOptionsApplicationServeurHttp, ActiverRecuperationInfosConnexion,
             &TypeInfo_OptionsApplicationServeurHttp_ActiverRecuperationInfosConnexion),
    MK_CHAMP(TypeOptionsApplicationServeurHttp, Debug, &TypeInfo_OptionsApplicationServeurHttp_Debug),
    MK_CHAMP(TypeOptionsApplicationServeurHttp, FenetreDebug, &TypeInfo_OptionsApplicationServeurHttp_FenetreDebug),
    MK_CHAMP(TypeOptionsApplicationServeurHttp, AfficherClesTraductions,
             &TypeInfo_OptionsApplicationServeurHttp_AfficherClesTraductions),
    MK_CHAMP(TypeOptionsApplicationServeurHttp, TestServeurHTTP_Enregistrement,
             &TypeInfo_OptionsApplicationServeurHttp_TestServeurHTTP_Enregistrement),
    MK_CHAMP(TypeOptionsApplicationServeurHttp, ChiffrementNumeroRessource,
             &TypeInfo_OptionsApplicationServeurHttp_ChiffrementNumeroRessource),
    MK_CHAMP(TypeOptionsApplicationServeurHttp, ChiffrementURL,
             &TypeInfo_OptionsApplicationServeurHttp_ChiffrementURL)};
inline constexpr TAttributType TypeOptionsApplicationServeurHttp_Declarations[] = {
    AttributDeclNomOptions(u"Options VIRAMEL.NET")};
inline constexpr TTypeInfo TypeOptionsApplicationServeurHttp_Info =
    AvecDeclarations(TypeInfoRecord<TypeOptionsApplicationServeurHttp>(u"TypeOptionsApplicationServeurHttp",
                                                                       TypeOptionsApplicationServeurHttp_Champs),
                     TypeOptionsApplicationServeurHttp_Declarations);

MK_OPTION(OptionsApplication_debug, TypeInfo_Boolean, u"active le mode de debug (accès aux menus + infos détaillées)");
MK_OPTION(OptionsApplication_VerificationSynchroRequete_actif, TypeInfo_Boolean,
          u"active la vérification de synchonisation fichier/mémoire");
MK_OPTION(OptionsApplication_AdmissionPostBac, TypeInfo_Boolean,
          u"Active le menu pour l'export vers Admission Post-Bac");
MK_OPTION(OptionsApplication_ExportLPC, TypeInfo_Boolean, u"Active le menu pour l'export vers LPC");
MK_OPTION(OptionsApplication_ImportGIBIIViaLPC, TypeInfo_Boolean, u"Active le menu pour l'import depuis fichier LPC");
MK_OPTION(OptionsApplication_IdentDevoirDansCommentaire, TypeInfo_Boolean,
          u"Active l'affichage des Ident et DateCreation dans les commentaires de la liste des devoirs");
MK_OPTION(OptionsApplication_AfficherCoutSMS, TypeInfo_Boolean, u"La colonne affichant le coût des SMS est affichée");
MK_OPTION(OptionsApplication_TestHebergement, TypeInfo_Boolean,
          u"Active l'affichage du menu Fichier > Générer un fichier à envoyer au serveur hébergé");
MK_OPTION(OptionsApplication_TaillePaquetPourHebergement, TypeInfo_Integer,
          u"Taille en Mo des paquets envoyés pour l'hébergement");
MK_OPTION(OptionsApplication_ToujoursCahierTexte, TypeInfo_Boolean,
          u"Force l'autorisation accès cahier de texte en monoposte");
MK_OPTION(OptionsApplication_ImportGIBII, TypeInfo_Boolean, u"Active le menu pour l'import GIBII");
MK_OPTION(OptionsApplication_EditerAvecTinyMCE, TypeInfo_Boolean, u"Active le nouvel éditeur de texte");
MK_OPTION(OptionsApplication_ProgressionSansSousDossier, TypeInfo_Boolean, u"Progression importee sans sous dossiers");
MK_OPTION(OptionsApplication_AutoriseAccesAuxProgressions, TypeInfo_Boolean,
          u"Acces aux Progressions en mode administratif");
MK_OPTION(OptionsApplication_ActiverLaGestionDesTAFsDansLesProgressions, TypeInfo_Boolean,
          u"Activer l'utilisation travaux à faire dans les progressions");
MK_OPTION(OptionsApplication_AutoriseAffectationElementsProgressionAuxCours, TypeInfo_Boolean,
          u"Autorise l'affectation des éléments de progressions aux cours");
MK_OPTION(OptionsApplication_ActiverRemplissageProgressionsDepuisCahierDeTextes, TypeInfo_Boolean,
          u"Active l'option qui permet de récupérer des cahiers de textes dans une progression");
MK_OPTION(OptionsApplication_ParametreCommentaireOrientation, TypeInfo_Boolean,
          u"Permettre au Chef d'établissement de saisir un commentaire dans l'orientation");
MK_OPTION(OptionsApplication_AutorisationsPersonnelsAgenda, TypeInfo_Boolean,
          u"Acces des personnels à la modification de l'agenda");
MK_OPTION(OptionsApplication_ExportNotaNet, TypeInfo_Boolean, u"Export NOTANET");
MK_OPTION(OptionsApplication_SaisiePersonnelsActualites, TypeInfo_Boolean,
          u"Acces des personnels à la saisie des actualités");
MK_OPTION(OptionsApplication_TracePublipostage, TypeInfo_Boolean, u"Trace les publipostages");
MK_OPTION(OptionsApplication_ExportInfoEleveEnClaire, TypeInfo_Boolean, u"Export infos eleves en claire");
MK_OPTION(OptionsApplication_ModifierModaliteDElection, TypeInfo_Boolean,
          u"Active le paramétrage des modalités d'élection pour Admission Post-Bac");
MK_OPTION(OptionsApplication_AdmissionPostBac_3emeEtape, TypeInfo_Boolean,
          u"Active l'export des résultats de 1ère vers APB (Activation en Juin 2012)");
MK_TYPEINFO_RECORD(TypeOptionsApplication_VerificationSynchroRequete,
                   MK_CHAMP(TypeOptionsApplication_VerificationSynchroRequete, actif,
                            &TypeInfo_OptionsApplication_VerificationSynchroRequete_actif));
inline constexpr TChampTypeInfo TypeOptionsApplication_Champs[] = {
    MK_CHAMP(TypeOptionsApplication, debug, &TypeInfo_OptionsApplication_debug),
    MK_CHAMP(TypeOptionsApplication, VerificationSynchroRequete,
             &TypeInfo_TypeOptionsApplication_VerificationSynchroRequete),
    MK_CHAMP(TypeOptionsApplication, AdmissionPostBac, &TypeInfo_OptionsApplication_AdmissionPostBac),
    MK_CHAMP(TypeOptionsApplication, ExportLPC, &TypeInfo_OptionsApplication_ExportLPC),
    MK_CHAMP(TypeOptionsApplication, ImportGIBIIViaLPC, &TypeInfo_OptionsApplication_ImportGIBIIViaLPC),
    MK_CHAMP(TypeOptionsApplication, CandidateRelease, &TypeInfo_Boolean),
    MK_CHAMP(TypeOptionsApplication, IdentDevoirDansCommentaire,
             &TypeInfo_OptionsApplication_IdentDevoirDansCommentaire),
    MK_CHAMP(TypeOptionsApplication, AfficherCoutSMS, &TypeInfo_OptionsApplication_AfficherCoutSMS),
    MK_CHAMP(TypeOptionsApplication, TestHebergement, &TypeInfo_OptionsApplication_TestHebergement),
    MK_CHAMP(TypeOptionsApplication, TaillePaquetPourHebergement,
             &TypeInfo_OptionsApplication_TaillePaquetPourHebergement),
    MK_CHAMP(TypeOptionsApplication, ToujoursCahierTexte, &TypeInfo_OptionsApplication_ToujoursCahierTexte),
    MK_CHAMP(TypeOptionsApplication, ImportGIBII, &TypeInfo_OptionsApplication_ImportGIBII),
    MK_CHAMP(TypeOptionsApplication, EditerAvecTinyMCE, &TypeInfo_OptionsApplication_EditerAvecTinyMCE),
    MK_CHAMP(TypeOptionsApplication, ProgressionSansSousDossier,
             &TypeInfo_OptionsApplication_ProgressionSansSousDossier),
    MK_CHAMP(TypeOptionsApplication, AutoriseAccesAuxProgressions,
             &TypeInfo_OptionsApplication_AutoriseAccesAuxProgressions),
    MK_CHAMP(TypeOptionsApplication, ActiverLaGestionDesTAFsDansLesProgressions,
             &TypeInfo_OptionsApplication_ActiverLaGestionDesTAFsDansLesProgressions),
    MK_CHAMP(TypeOptionsApplication, AutoriseAffectationElementsProgressionAuxCours,
             &TypeInfo_OptionsApplication_AutoriseAffectationElementsProgressionAuxCours),
    MK_CHAMP(TypeOptionsApplication, ActiverRemplissageProgressionsDepuisCahierDeTextes,
             &TypeInfo_OptionsApplication_ActiverRemplissageProgressionsDepuisCahierDeTextes),
    MK_CHAMP(TypeOptionsApplication, ParametreCommentaireOrientation,
             &TypeInfo_OptionsApplication_ParametreCommentaireOrientation),
    MK_CHAMP(TypeOptionsApplication, AutorisationsPersonnelsAgenda,
             &TypeInfo_OptionsApplication_AutorisationsPersonnelsAgenda),
    MK_CHAMP(TypeOptionsApplication, ExportNotaNet, &TypeInfo_OptionsApplication_ExportNotaNet),
    MK_CHAMP(TypeOptionsApplication, SaisiePersonnelsActualites,
             &TypeInfo_OptionsApplication_SaisiePersonnelsActualites),
    MK_CHAMP(TypeOptionsApplication, TracePublipostage, &TypeInfo_OptionsApplication_TracePublipostage),
    MK_CHAMP(TypeOptionsApplication, ExportInfoEleveEnClaire, &TypeInfo_OptionsApplication_ExportInfoEleveEnClaire),
    MK_CHAMP(TypeOptionsApplication, ModifierModaliteDElection, &TypeInfo_OptionsApplication_ModifierModaliteDElection),
    MK_CHAMP(TypeOptionsApplication, AdmissionPostBac_3emeEtape,
             &TypeInfo_OptionsApplication_AdmissionPostBac_3emeEtape)};
inline constexpr TAttributType TypeOptionsApplication_Declarations[] = {AttributDeclNomOptions(u"Options VIRAMEL")};
inline constexpr TTypeInfo TypeOptionsApplication_Info =
    AvecDeclarations(TypeInfoRecord<TypeOptionsApplication>(u"TypeOptionsApplication", TypeOptionsApplication_Champs),
                     TypeOptionsApplication_Declarations);

MK_OPTION(OptionsTarvik_debug, TypeInfo_Boolean, u"active le mode de debug (accès aux menus + infos détaillées)");
MK_OPTION(OptionsTarvik_sauvegardeserveur_changementinterdit, TypeInfo_Boolean,
          u"interdit l'écriture des paramètres de sauvegarde");
MK_OPTION(OptionsTarvik_sauvegardeserveur_enminutes, TypeInfo_Boolean, u"fréquence sauvegarde en minutes");
MK_OPTION(OptionsTarvik_EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences, TypeInfo_Boolean,
          u"VIRAMEL - Paramètre > Abs : activer l'option qui permet de ne pas compter les DJ où l'élève est en stage");
MK_TYPEINFO_RECORD(TypeOptionsTarvik_sauvegardeserveur,
                   MK_CHAMP(TypeOptionsTarvik_sauvegardeserveur, changementinterdit,
                            &TypeInfo_OptionsTarvik_sauvegardeserveur_changementinterdit),
                   MK_CHAMP(TypeOptionsTarvik_sauvegardeserveur, enminutes,
                            &TypeInfo_OptionsTarvik_sauvegardeserveur_enminutes));
inline constexpr TChampTypeInfo TypeOptionsTarvik_Champs[] = {
    MK_CHAMP(TypeOptionsTarvik, debug, &TypeInfo_OptionsTarvik_debug),
    MK_CHAMP(TypeOptionsTarvik, sauvegardeserveur, &TypeInfo_TypeOptionsTarvik_sauvegardeserveur),
    MK_CHAMP(TypeOptionsTarvik, EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences,
             &TypeInfo_OptionsTarvik_EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences)};
inline constexpr TAttributType TypeOptionsTarvik_Declarations[] = {AttributDeclNomOptions(u"Options TARVIK")};
inline constexpr TTypeInfo TypeOptionsTarvik_Info = AvecDeclarations(
    TypeInfoRecord<TypeOptionsTarvik>(u"TypeOptionsTarvik", TypeOptionsTarvik_Champs), TypeOptionsTarvik_Declarations);

}  // namespace

const TypeOptionsCommunProduits cOptionsCommunProduitsDefaut{
    .debug = false,
    .autoriser_mdpSPR_vide = false,
    .tracetachecompactage = false,
    .autoriser_motdepasseadminvide = false,
    .demandeexportsts = {.urltestactive = false, .urltest = u"https://localhost/test/demandeexportsts"},
    .demandeexportent = {.urltestactive = false, .urltest = u"https://localhost/test/demandeexportent"},
    .majautoserviceweb = {.actif = true,
                          .testserveurmaj = false,
                          .urltestactive = false,
                          .urltest = u"https://localhost/test/majautoserviceweb",
                          .timersleep = 0},
    .infosdynserviceweb = {.urltestactive = false, .urltest = u"https://localhost/test/infosdynserviceweb"},
    .SMS = {.Envoyer = true,
            .UtiliserWinInet = true,
            .TracerEnvoi = false,
            .TracerReponse = false,
            .ModeTest = false,
            .NomServeurTest = u"localhost",
            .PortServeurTest = 80,
            .VersionGestionnaireSMS = 30},
    .VerifRegistreMenuMorvane = true,
    .NotifiantReseau = {.Seuil = 20, .NbNotifications = 10},
    .serveurhttp = {.TracesThreadEcoute = false},
    .DebugGestionCache = {.AffichePatience = true}};
TypeOptionsCommunProduits GOptionsCommunProduits = cOptionsCommunProduitsDefaut;
const TTypeInfo& TypeInfo_TypeOptionsCommunProduits = TypeOptionsCommunProduits_Info;

const TypeOptionsCommunProduitsFichiersInternet cOptionsCommunProduitsFichiersInternetDefaut{
    .ActiverRegroupement = true,
    .ActiverLectureRessource = true,
    .InclureFichiersDebug = false,
    .Offuscateur = {.ActiverOffuscateurJs = false,
                    .ActiverOffuscateurCss = false,
                    .ActiverTrace = false,
                    .SupprimerCommentaires = false,
                    .SupprimerCaracteresInutile = false,
                    .SupprimerAssert = false,
                    .SupprimerZonesDebug = false,
                    .MaxCaracteresLigne = 8000}};
TypeOptionsCommunProduitsFichiersInternet GOptionsCommunProduitsFichiersInternet =
    cOptionsCommunProduitsFichiersInternetDefaut;
const TTypeInfo& TypeInfo_TypeOptionsCommunProduitsFichiersInternet = TypeOptionsCommunProduitsFichiersInternet_Info;

const TypeOptionsCommunProduitsServeurHttp cOptionsCommunProduitsServeurHttpDefaut{
    .TempsExpirationSessionEnSecondes = 1800,
    .ServeurHttpEstClientCas = true,
    .ActiverGenerationCertificat = false,
    .PermettreUsurpationUrlClientCas = false,
    .AutoriserServeurCasHttp = false,
    .AutoritesServeurCas = Chaine()};
TypeOptionsCommunProduitsServeurHttp GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
const TTypeInfo& TypeInfo_TypeOptionsCommunProduitsServeurHttp = TypeOptionsCommunProduitsServeurHttp_Info;

const TypeOptionsApplicationImpression cOptionsApplicationImpressionDefaut{
    .TraceCadre = false,
    .ExportICal = false,
    .AvecLoginMDP = false,
    .Parametres = {.InfosLecture = false, .Reinitialisation = false}};
TypeOptionsApplicationImpression GOptionsApplicationImpression = cOptionsApplicationImpressionDefaut;
const TTypeInfo& TypeInfo_TypeOptionsApplicationImpression = TypeOptionsApplicationImpression_Info;

const TypeOptionsApplicationServeurHttp cOptionsApplicationServeurHttpDefaut{
    .ActiverRecuperationInfosConnexion = false,
    .Debug = false,
    .FenetreDebug = HttpFenetreDebug_Inaccessible,
    .AfficherClesTraductions = false,
    .TestServeurHTTP_Enregistrement = false,
    .ChiffrementNumeroRessource = true,
    .ChiffrementURL = true};
TypeOptionsApplicationServeurHttp GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
const TTypeInfo& TypeInfo_TypeOptionsApplicationServeurHttp = TypeOptionsApplicationServeurHttp_Info;

const TypeOptionsApplication cOptionsApplicationDefaut{.debug = false,
                                                       .VerificationSynchroRequete = {.actif = false},
                                                       .AdmissionPostBac = true,
                                                       .ExportLPC = true,
                                                       .ImportGIBIIViaLPC = true,
                                                       .CandidateRelease = false,
                                                       .IdentDevoirDansCommentaire = false,
                                                       .AfficherCoutSMS = false,
                                                       .TestHebergement = true,
                                                       .TaillePaquetPourHebergement = 0,
                                                       .ToujoursCahierTexte = false,
                                                       .ImportGIBII = true,
                                                       .EditerAvecTinyMCE = true,
                                                       .ProgressionSansSousDossier = false,
                                                       .AutoriseAccesAuxProgressions = false,
                                                       .ActiverLaGestionDesTAFsDansLesProgressions = false,
                                                       .AutoriseAffectationElementsProgressionAuxCours = false,
                                                       .ActiverRemplissageProgressionsDepuisCahierDeTextes = false,
                                                       .ParametreCommentaireOrientation = false,
                                                       .AutorisationsPersonnelsAgenda = false,
                                                       .ExportNotaNet = false,
                                                       .SaisiePersonnelsActualites = false,
                                                       .TracePublipostage = false,
                                                       .ExportInfoEleveEnClaire = false,
                                                       .ModifierModaliteDElection = false,
                                                       .AdmissionPostBac_3emeEtape = true};
TypeOptionsApplication GOptionsApplication = cOptionsApplicationDefaut;
const TTypeInfo& TypeInfo_TypeOptionsApplication = TypeOptionsApplication_Info;

const TypeOptionsTarvik cOptionsTarvikDefaut{.debug = false,
                                             .sauvegardeserveur = {.changementinterdit = false, .enminutes = false},
                                             .EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false};
TypeOptionsTarvik GOptionsTarvik = cOptionsTarvikDefaut;
const TTypeInfo& TypeInfo_TypeOptionsTarvik = TypeOptionsTarvik_Info;
