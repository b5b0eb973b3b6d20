#include "http/confighttp/RessourcesConfigHttp.h"

const TResourceString rsOngletReservations{"confighttp.OngletReservations", u"Préfixes d'URL réservés"};
const TResourceString rsExplicationReservations{
    "confighttp.LabelExplicationReservations",
    u"Il faut réserver un préfixe d'URL pour le serveur HTTP. Attention ! Les modifications effectuées ici affectent "
    u"d'autres programmes sur cet ordinateur."};
const TResourceString rsColonnePrefixeUrl{"confighttp.ColonnePrefixeUrl", u"Préfixe d'URL"};
const TResourceString rsColonneDroitsReservation{"confighttp.ColonneSddl", u"Autorisations"};
const TResourceString rsLibelleCreationReservation{"confighttp.LibelleCreationReservation",
                                                   u"Cliquez ici pour réserver un nouveau préfixe d'URL"};
const TResourceString rsOngletLiaisons{"confighttp.OngletLiaisons", u"Liaisons avec les certificats"};
const TResourceString rsExplicationLiaisons{
    "confighttp.LabelExplicationLiaisons",
    u"Il faut associer un certificat à un port IP pour activer HTTPS sur ce port. Les certificats doivent être dans "
    u"le magasin de certificats Personnel de l'ordinateur local (et non de l'utilisateur courant pour être visibles "
    u"des services Windows) et doivent avoir pour rôle de garantir l'identité d'un ordinateur distant. Attention ! "
    u"Les modifications effectuées ici affectent d'autres programmes sur cet ordinateur."};
const TResourceString rsGroupeImport{
    "confighttp.GroupBoxImport",
    u"Import de certificats dans le magasin de certificats Personnel de l'ordinateur local"};
const TResourceString rsLibelleNomFichier{"confighttp.LabelNomFichier", u"Fichier contenant les certificats :"};
const TResourceString rsBoutonParcourir{"confighttp.BtnParcourir", u"Parcourir ..."};
const TResourceString rsLibelleMotDePasse{"confighttp.LabelMotDePasse", u"Mot de passe :"};
const TResourceString rsBoutonImporter{"confighttp.BtnImporterCertificats", u"Importer"};
const TResourceString rsGroupeCreation{
    "confighttp.GroupBoxCreation",
    u"Création de liaisons depuis un certificat dans le magasin de certificats Personnel de l'ordinateur local"};
const TResourceString rsLibellePortIp{"confighttp.LabelPortIp", u"Port IP :"};
const TResourceString rsBoutonLiaisonsIPv4EtIPv6{"confighttp.BtnCreerLiaisonsIPv4EtIPv6",
                                                 u"Créer des liaisons IP V4 et IP V6 pour ce port ..."};
const TResourceString rsBoutonLiaisonIPv4{"confighttp.BtnCreerLiaisonIPv4", u"Créer une liaison IP V4 pour ce port ..."};
const TResourceString rsBoutonLiaisonIPv6{"confighttp.BtnCreerLiaisonIPv6", u"Créer une liaison IP V6 pour ce port ..."};
const TResourceString rsColonneMasqueReseau{"confighttp.ColonneMasqueReseau", u"Masque réseau"};
const TResourceString rsColonneCertificat{"confighttp.ColonneCertificat", u"Certificat"};
const TResourceString rsOngletProxy{"confighttp.OngletProxy", u"Proxy HTTP"};
const TResourceString rsExplicationProxy{
    "confighttp.LabelExplicationProxy",
    u"Vous pouvez définir ici un serveur proxy pour l'accès à internet depuis cet ordinateur. La configuration des "
    u"proxies dans Internet Explorer est donnée pour comparaison."};
const TResourceString rsGroupeProxyWinHttp{"confighttp.GroupBoxProxyWinHttp",
                                           u"Configuration par défaut des proxies en utilisant WinHttp"};
const TResourceString rsAccesDirect{"confighttp.cbWinHttpAccesDirect", u"Accéder à Internet directement"};
const TResourceString rsLibelleServeurProxy{"confighttp.lbProxy", u"Serveur proxy :"};
const TResourceString rsLibelleExceptionsProxy{"confighttp.lbProxyBypass",
                                               u"Ne pas utiliser de proxy pour les adresses commençant par :"};
const TResourceString rsBoutonEnregistrerProxy{"confighttp.btnModifierConfigWinHttp", u"Enregistrer la configuration"};
const TResourceString rsGroupeProxyWinINet{
    "confighttp.GroupBoxProxyWinINet",
    u"Configuration des proxies dans Internet Explorer pour la connexion active (dépend de l'utilisateur courant)"};
const TResourceString rsLibelleDetectionAutomatique{"confighttp.lbWinINetAutoDetect",
                                                    u"Détecter automatiquement les paramètres de connexion :"};
const TResourceString rsLibelleUrlConfigurationAutomatique{"confighttp.lbWinINetAutoConfigUrl",
                                                           u"URL de configuration automatique :"};
const TResourceString rsFiltreFichiersCertificats{
    "confighttp.FiltreSelecPfx",
    u"Fichier PKCS#12 (*.p12, *.pfx)|*.P12;*.PFX|Certificat X.509 (*.cer, *.crt)|*.CER;*.CRT|Tous les fichiers "
    u"(*.*)|*.*"};
const TResourceString rsOui{"confighttp.Oui", u"Oui"};
const TResourceString rsNon{"confighttp.Non", u"Non"};
const TResourceString rsVide{"confighttp.Vide", u"(vide)"};

const TResourceString rsAucunProtocoleIP{"confighttp.AucunProtocoleIP",
                                         u"Aucun des deux protocoles IP V4 et IP V6 n'est activé sur ce poste"};
const TResourceString rsNonAdministrateur{
    "confighttp.NonAdministrateur",
    u"Il faut être administrateur Windows pour modifier les réservations d'URL. Vous ne pourrez que consulter les "
    u"réservations."};
const TResourceString rsPrefixeReserve{"confighttp.PrefixeReserve", u"Le préfixe d'URL %s est maintenant réservé"};
const TResourceString rsConfirmerSuppressionReservation{
    "confighttp.ConfirmerSuppressionReservation",
    u"Confirmez-vous la suppression de la réservation du préfixe d'URL %s ?"};
const TResourceString rsReservationSupprimee{"confighttp.ReservationSupprimee",
                                             u"La réservation du préfixe d'URL %s a été supprimée."};
const TResourceString rsCertificatSansRoleServeur{
    "confighttp.CertificatSansRoleServeur",
    u"Ce certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur distant."};
const TResourceString rsCertificatSansCle{"confighttp.CertificatSansCle",
                                          u"Ce certificat ne convient pas car il n'y a pas de clé privée associée."};
const TResourceString rsLiaisonsCreees{"confighttp.LiaisonsCreees", u"Liaisons créées avec succès"};
const TResourceString rsLiaisonCreee{"confighttp.LiaisonCreee", u"Liaison créée avec succès"};
const TResourceString rsCertificatIntrouvableMagasin{
    "confighttp.CertificatIntrouvableMagasin",
    u"Certificat %0:s introuvable dans le magasin de certificats %1:s de l'ordinateur local"};
const TResourceString rsConfirmerSuppressionLiaison{"confighttp.ConfirmerSuppressionLiaison",
                                                    u"Confirmez-vous la suppression de cette liaison avec le certificat %s ?"};
const TResourceString rsLiaisonSupprimee{"confighttp.LiaisonSupprimee",
                                         u"La liaison avec le certificat %s a été supprimée."};
const TResourceString rsCertificatsImportes{"confighttp.CertificatsImportes", u"Certificats importés avec succès"};
const TResourceString rsEchecImportation{"confighttp.EchecImportation", u"Échec de l'importation (0x%0:.8x) : %1:s"};
const TResourceString rsEchecEnregistrementConfiguration{
    "confighttp.EchecEnregistrementConfiguration", u"Échec de l'enregistrement de la configuration (0x%0:.8x) : %1:s"};

const TResourceString rsCommandesDisponibles{
    "confighttp.CommandesDisponibles",
    u"Commandes : actualiser | importer <fichier> | certificats | lier <empreinte> [<port>] | afficher <n> | "
    u"supprimer <n> | proxy direct | proxy <serveur> [<exceptions>] | quitter"};
const TResourceString rsCommandeInconnue{"confighttp.CommandeInconnue", u"Commande inconnue : %s"};
const TResourceString rsCommandeReserveeAdministrateur{
    "confighttp.CommandeReserveeAdministrateur",
    u"La commande %s n'est pas disponible : il faut être administrateur pour modifier la configuration."};
const TResourceString rsNumeroLiaisonIncorrect{"confighttp.NumeroLiaisonIncorrect",
                                               u"Aucune liaison ne porte le numéro %s"};
const TResourceString rsPortIpIncorrect{"confighttp.PortIpIncorrect",
                                        u"Port IP incorrect : %s (un entier de 1 à 65535)"};
const TResourceString rsEmpreinteIncorrecte{"confighttp.EmpreinteIncorrecte",
                                            u"Empreinte incorrecte : %s (40 chiffres hexadécimaux)"};
const TResourceString rsCertificatAbsentMagasin{"confighttp.CertificatAbsentMagasin",
                                                u"Aucun certificat d'empreinte %0:s dans le magasin %1:s"};
const TResourceString rsMagasinAbsent{"confighttp.MagasinAbsent", u"Le magasin de certificats %s n'existe pas"};
const TResourceString rsMagasinVide{"confighttp.MagasinVide", u"Le magasin de certificats %s est vide"};
const TResourceString rsCertificatAvecCle{"confighttp.CertificatAvecCle", u"(avec sa clé privée)"};
const TResourceString rsDescriptionSujet{"confighttp.DescriptionSujet", u"Sujet : %s"};
const TResourceString rsDescriptionEmetteur{"confighttp.DescriptionEmetteur", u"Émetteur : %s"};
const TResourceString rsDescriptionValidite{"confighttp.DescriptionValidite", u"Valide du %0:s au %1:s"};
const TResourceString rsDescriptionEmpreinte{"confighttp.DescriptionEmpreinte", u"Empreinte SHA-1 : %s"};
const TResourceString rsQuestionOuiNon{"confighttp.QuestionOuiNon", u"%s (o/n)"};
const TResourceString rsProxyNonDefini{
    "confighttp.ProxyNonDefini",
    u"Aucune configuration enregistrée : les requêtes du programme suivent le proxy de l'environnement"};
const TResourceString rsMotDePasseIncorrect{"confighttp.MotDePasseIncorrect",
                                            u"Le mot de passe du fichier PKCS #12 est incorrect"};
const TResourceString rsFichierNonCertificat{
    "confighttp.FichierNonCertificat",
    u"Le fichier n'est ni un fichier PKCS #12 ni un certificat X.509 (DER ou PEM) : %s"};
const TResourceString rsProxyTexteIncorrect{"confighttp.ProxyTexteIncorrect",
                                            u"Le serveur proxy tient sur une ligne non vide, les exceptions sur une ligne"};
