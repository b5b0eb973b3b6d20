#include "web/VlmGestionnaireTraductionAdminServeurHttp.h"

#include "foundation/Mathematique.h"
#include "platform/Conversions.h"
#include "platform/Ressources.h"

MK_DEFINIR_CLASSE(TVlmGestionnaireTraductionAdminServeurHttp, TGestionnaireTraductionHttp, nullptr)

namespace {

// One line of the console's script: its key and its text, a catalogue
// entry (null: a line with an empty text). A key with several texts is
// written once per text, in order: the browser code collects them as an
// array, and the two arrays of fourteen lines are indexed by the kind of
// space.
struct TEntreeConsole {
  const char16_t* Cle;
  const char* CleRessource;
  const char16_t* Texte;
};

const TEntreeConsole kEntrees[] = {
    {u"zoneInfosPrincipales.base", "web.Console.zoneInfosPrincipales.base", u"Base : "},
    {u"zoneInfosPrincipales.basePubliee", "web.Console.zoneInfosPrincipales.basePubliee", u"Base publiée"},
    {u"zoneInfosPrincipales.baseNonPubliee", "web.Console.zoneInfosPrincipales.baseNonPubliee", u"Non publiée"},
    {u"zoneInfosPrincipales.arreterPublication", "web.Console.zoneInfosPrincipales.arreterPublication",
     u"Arrêter la publication"},
    {u"zoneInfosPrincipales.publier", "web.Console.zoneInfosPrincipales.publier", u"Publier la base"},
    {u"pageConsoleAdministration.onglets", "web.Console.pageConsoleAdministration.onglets.1",
     u"Paramètres de publication"},
    {u"pageConsoleAdministration.onglets", "web.Console.pageConsoleAdministration.onglets.2",
     u"Intégration dans un ENT"},
    {u"pageConsoleAdministration.onglets", "web.Console.pageConsoleAdministration.onglets.3",
     u"Paramètres de sécurité"},
    {u"pageConsoleAdministration.msgPasDeModifSiAucuneBase",
     "web.Console.pageConsoleAdministration.msgPasDeModifSiAucuneBase",
     u"La définition des paramètres nécessite qu'une base soit en service sur le serveur VIRAMEL"},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.1", u"Publier"},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.2", u"Publier"},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.3", u"Publier"},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.4", u"Publier"},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.5", u"Publier"},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.6", u"Publier"},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.7", u"Version mobile"},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.8", u"Version mobile"},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.9", u"Version mobile"},
    {u"pageParametresPublication.espaces", nullptr, nullptr},
    {u"pageParametresPublication.espaces", nullptr, nullptr},
    {u"pageParametresPublication.espaces", nullptr, nullptr},
    {u"pageParametresPublication.espaces", nullptr, nullptr},
    {u"pageParametresPublication.espaces", "web.Console.pageParametresPublication.espaces.14", u"Publier"},
    {u"pageParametresPublication.parametresDePublication",
     "web.Console.pageParametresPublication.parametresDePublication", u"Paramètres de publication"},
    {u"pageParametresPublication.options", "web.Console.pageParametresPublication.options", u"Options de Viramel.net"},
    {u"pageParametresPublication.optionsOptimiser", "web.Console.pageParametresPublication.optionsOptimiser",
     u"Optimiser le temps de chargement des pages (compression HTTP)"},
    {u"pageParametresPublication.optionsHistoriqueAccessible",
     "web.Console.pageParametresPublication.optionsHistoriqueAccessible",
     u"Rendre l'historique accessible au service d'assistance d'Morvane Kelsa"},
    {u"pageParametresPublication.urlAcces", "web.Console.pageParametresPublication.urlAcces",
     u"URL d'accès aux pages d'accueil des espaces"},
    {u"pageParametresPublication.utilisateursConnectes", "web.Console.pageParametresPublication.utilisateursConnectes",
     u" utilisateurs connectés."},
    {u"pageParametresPublication.utilisateurConnecte", "web.Console.pageParametresPublication.utilisateurConnecte",
     u" utilisateur connecté."},
    {u"pageParametresPublication.pageCommune", "web.Console.pageParametresPublication.pageCommune", u"Page commune"},
    {u"pageParametresPublication.espaceProfesseur", "web.Console.pageParametresPublication.espaceProfesseur",
     u"Espace Professeurs"},
    {u"pageParametresPublication.espaceVieScolaire", "web.Console.pageParametresPublication.espaceVieScolaire",
     u"Espace Vie scolaire"},
    {u"pageParametresPublication.espaceParent", "web.Console.pageParametresPublication.espaceParent",
     u"Espace Parents"},
    {u"pageParametresPublication.espaceEleve", "web.Console.pageParametresPublication.espaceEleve", u"Espace Elèves"},
    {u"pageParametresPublication.espaceEntreprise", "web.Console.pageParametresPublication.espaceEntreprise",
     u"Espace Entreprise"},
    {u"pageParametresPublication.espaceAcademie", "web.Console.pageParametresPublication.espaceAcademie",
     u"Espace Académie"},
    {u"pageENT.sansCAS", "web.Console.pageENT.sansCAS", u"Authentification sans CAS"},
    {u"pageENT.activationSansCAS", "web.Console.pageENT.activationSansCAS", u"Activer l'authentification sans CAS"},
    {u"pageENT.conserverConnexionsSansCAS", "web.Console.pageENT.conserverConnexionsSansCAS",
     u"Conserver dans un fichier journalier l'historique de toutes les connexions"},
    {u"pageENT.parametresPublication", "web.Console.pageENT.parametresPublication", u"Paramètres de publication"},
    {u"pageENT.publierEspace", "web.Console.pageENT.publierEspace.1", u"Publier l'Espace Professeurs"},
    {u"pageENT.publierEspace", "web.Console.pageENT.publierEspace.2", u"Publier l'Espace Parents"},
    {u"pageENT.publierEspace", "web.Console.pageENT.publierEspace.3", u"Publier l'Espace Elèves"},
    {u"pageENT.libelleChoixIdentifiant", "web.Console.pageENT.libelleChoixIdentifiant.1",
     u"Identifiant professeur utilisé par l'ENT"},
    {u"pageENT.libelleChoixIdentifiant", "web.Console.pageENT.libelleChoixIdentifiant.2",
     u"Identifiant parent utilisé par l'ENT"},
    {u"pageENT.libelleChoixIdentifiant", "web.Console.pageENT.libelleChoixIdentifiant.3",
     u"Identifiant élève utilisé par l'ENT"},
    {u"pageENT.identifiantENT", "web.Console.pageENT.identifiantENT", u"Identifiant VIRAMEL"},
    {u"pageENT.identifiants", "web.Console.pageENT.identifiants.1", u"NUMEN"},
    {u"pageENT.identifiants", "web.Console.pageENT.identifiants.2", u"Nom + Prénom + Code INE"},
    {u"pageENT.identifiants", "web.Console.pageENT.identifiants.3", u"Code INE"},
    {u"pageENT.adressePubliqueWSENT", "web.Console.pageENT.adressePubliqueWSENT",
     u"Information à communiquer à votre ENT pour l'accès au web service d'authentification sans CAS : "},
    {u"pageENT.identificationENT", "web.Console.pageENT.identificationENT", u"Identification de l'ENT"},
    {u"pageENT.zoneIdentification", "web.Console.pageENT.zoneIdentification",
     u"L'identifiant et le mot de passe ne doivent pas contenir d'accents et de caractères spéciaux pour être valides. "
     u"Le mot de passe ne doit pas dépasser 12 caractères."},
    {u"pageENT.identifiant", "web.Console.pageENT.identifiant", u"Identifiant :"},
    {u"pageENT.motDePasse", "web.Console.pageENT.motDePasse", u"Mot de passe :"},
    {u"pageENT.messageAdressesAutoriseesENT", "web.Console.pageENT.messageAdressesAutoriseesENT",
     u"Adresse IP autorisée de la machine abritant l'ENT : "},
    {u"pageENT.saisieAdressesAutorisees", "web.Console.pageENT.saisieAdressesAutorisees", u"Adresses IP autorisées"},
    {u"pageParametresSecurite.labelArreterPublicationPourModifierParametres",
     "web.Console.pageParametresSecurite.labelArreterPublicationPourModifierParametres",
     u"Vous devez arrêter la publication de la base pour pouvoir modifier ces paramètres."},
    {u"pageParametresSecurite.durees", "web.Console.pageParametresSecurite.durees.1", u"1 minute"},
    {u"pageParametresSecurite.durees", "web.Console.pageParametresSecurite.durees.2", u"5 minutes"},
    {u"pageParametresSecurite.durees", "web.Console.pageParametresSecurite.durees.3", u"10 minutes"},
    {u"pageParametresSecurite.durees", "web.Console.pageParametresSecurite.durees.4", u"30 minutes"},
    {u"pageParametresSecurite.durees", "web.Console.pageParametresSecurite.durees.5", u"1 heure"},
    {u"pageParametresSecurite.durees", "web.Console.pageParametresSecurite.durees.6", u"12 heures"},
    {u"pageParametresSecurite.durees", "web.Console.pageParametresSecurite.durees.7", u"1 jour"},
    {u"pageParametresSecurite.suspendreIP", "web.Console.pageParametresSecurite.suspendreIP",
     u"Gestion des adresses IP suspectes"},
    {u"pageParametresSecurite.dureeSuspension", "web.Console.pageParametresSecurite.dureeSuspension",
     u"La connexion des adresses suspectes sera suspendue pendant"},
    {u"pageParametresSecurite.messageSuspendreIP1", "web.Console.pageParametresSecurite.messageSuspendreIP1",
     u"Une adresse est considérée comme suspecte lorsqu'elle a effectué plusieurs connexions avec un mot de passe "
     u"erroné, des tentatives de saturation du serveur ou des appels de pages non autorisées."},
    {u"pageParametresSecurite.messageNbrTentatives", "web.Console.pageParametresSecurite.messageNbrTentatives",
     u"Nombre de tentatives d'authentification avant suspension"},
    {u"pageParametresSecurite.tentatives", "web.Console.pageParametresSecurite.tentatives", u"tentatives"},
    {u"pageParametrageCAS.labelArreterPublicationPourModifierParametres",
     "web.Console.pageParametrageCAS.labelArreterPublicationPourModifierParametres",
     u"Vous devez arrêter la publication de la base pour pouvoir modifier ces paramètres."},
    {u"pageParametrageCAS.informationCAS", "web.Console.pageParametrageCAS.informationCAS",
     u"Les paramètres nécessaires à l'intégration doivent être communiqués par l'ENT"},
    {u"pageParametrageCAS.activationCAS", "web.Console.pageParametrageCAS.activationCAS",
     u"Activer l'authentification avec CAS"},
    {u"pageParametrageCAS.urlServeurCAS", "web.Console.pageParametrageCAS.urlServeurCAS", u"URL du serveur CAS :"},
    {u"pageParametrageCAS.urlAuthServeurCAS", "web.Console.pageParametrageCAS.urlAuthServeurCAS",
     u"Pour l'authentification :"},
    {u"pageParametrageCAS.urlValidationServeurCAS", "web.Console.pageParametrageCAS.urlValidationServeurCAS",
     u"Pour la validation :"},
    {u"pageParametrageCAS.urlClientCAS", "web.Console.pageParametrageCAS.urlClientCAS",
     u"URL de VIRAMEL.net pour le serveur CAS :"},
    {u"pageParametrageCAS.hintBtnParametres", "web.Console.pageParametrageCAS.hintBtnParametres",
     u"Paramétrage de l'identification des utilisateurs selon les modalités définies par votre ENT"},
    {u"pageParametrageCAS.titreFenetreParametresCAS", "web.Console.pageParametrageCAS.titreFenetreParametresCAS",
     u"Identification des utilisateurs"},
    {u"pageParametrageCAS.annuler", "web.Console.pageParametrageCAS.annuler", u"Annuler"},
    {u"pageParametrageCAS.valider", "web.Console.pageParametrageCAS.valider", u"Valider"},
    {u"pageParametrageCAS.autoriserAccesDirect", "web.Console.pageParametrageCAS.autoriserAccesDirect",
     u"Autoriser l'authentification directe par VIRAMEL.net (sans interroger le serveur CAS) à l'URL :"},
    {u"pageParametrageCAS.conserverConnexions", "web.Console.pageParametrageCAS.conserverConnexions",
     u"Conserver dans des fichiers journaux l'historique de toutes les connexions"},
    {u"fenetreParametresCAS.titreMrFiche", "web.Console.fenetreParametresCAS.titreMrFiche",
     u"Paramétrage de l'identification des utilisateurs"},
    {u"fenetreParametresCAS.msgMrFiche", "web.Console.fenetreParametresCAS.msgMrFiche",
     u"Les valeurs par défaut correspondent aux valeurs les plus couramment utilisées."},
    {u"fenetreParametresCAS.lblGroupBoxIdCommun", "web.Console.fenetreParametresCAS.lblGroupBoxIdCommun",
     u"Définition de l'identifiant commun à CAS et VIRAMEL"},
    {u"fenetreParametresCAS.idSubject", "web.Console.fenetreParametresCAS.idSubject",
     u"Utiliser l'identifiant utilisateur CAS (Subject)"},
    {u"fenetreParametresCAS.idAttribut", "web.Console.fenetreParametresCAS.idAttribut", u"Utiliser l'attribut CAS :"},
    {u"fenetreParametresCAS.lblGroupBoxPremiereConnexion",
     "web.Console.fenetreParametresCAS.lblGroupBoxPremiereConnexion",
     u"Reconnaissance de l'utilisateur dans VIRAMEL à la première connexion"},
    {u"fenetreParametresCAS.combo1ereConnexion0", "web.Console.fenetreParametresCAS.combo1ereConnexion0",
     u"Avec l'identité de l'utilisateur"},
    {u"fenetreParametresCAS.combo1ereConnexion1", "web.Console.fenetreParametresCAS.combo1ereConnexion1",
     u"Avec l'identifiant VIRAMEL de l'utilisateur"},
    {u"fenetreParametresCAS.combo1ereConnexion2", "web.Console.fenetreParametresCAS.combo1ereConnexion2",
     u"Via la page de connexion des Espaces VIRAMEL.net"},
    {u"fenetreParametresCAS.combo1ereConnexion3", "web.Console.fenetreParametresCAS.combo1ereConnexion3",
     u"Refuser l'accès si l'identifiant CAS n'est pas renseigné dans VIRAMEL"},
    {u"fenetreParametresCAS.titreAttributsCAS", "web.Console.fenetreParametresCAS.titreAttributsCAS",
     u"Attributs CAS utilisés"},
    {u"fenetreParametresCAS.attributCAS", "web.Console.fenetreParametresCAS.attributCAS.1", u"Identifiant unique : "},
    {u"fenetreParametresCAS.attributCAS", "web.Console.fenetreParametresCAS.attributCAS.2", u"Profil d'utilisateur :"},
    {u"fenetreParametresCAS.attributCAS", "web.Console.fenetreParametresCAS.attributCAS.3", u"Nom :"},
    {u"fenetreParametresCAS.attributCAS", "web.Console.fenetreParametresCAS.attributCAS.4", u"Prénom :"},
    {u"fenetreParametresCAS.attributCAS", "web.Console.fenetreParametresCAS.attributCAS.5", u"Date de naissance :"},
    {u"fenetreParametresCAS.attributCAS", "web.Console.fenetreParametresCAS.attributCAS.6", u"Code Postal :"},
    {u"fenetreParametresCAS.attributCAS", "web.Console.fenetreParametresCAS.attributCAS.7",
     u"Attribut CAS contenant l'identifiant VIRAMEL :"},
    {u"fenetreParametresCAS.titreCorrespondances", "web.Console.fenetreParametresCAS.titreCorrespondances",
     u"Personnalisation des valeurs de l'attribut CAS #1 : "},
    {u"fenetreParametresCAS.espace", nullptr, nullptr},
    {u"fenetreParametresCAS.espace", "web.Console.fenetreParametresCAS.espace.2", u"Professeurs : "},
    {u"fenetreParametresCAS.espace", "web.Console.fenetreParametresCAS.espace.3", u"Parents : "},
    {u"fenetreParametresCAS.espace", "web.Console.fenetreParametresCAS.espace.4", u"Elèves : "},
    {u"fenetreParametresCAS.espace", "web.Console.fenetreParametresCAS.espace.5", u"Entreprise (Maître de stage) : "},
    {u"fenetreParametresCAS.espace", "web.Console.fenetreParametresCAS.espace.6",
     u"Académie (Inspecteurs pédagogiques) : "},
    {u"fenetreParametresCAS.espace", nullptr, nullptr},
    {u"fenetreParametresCAS.espace", nullptr, nullptr},
    {u"fenetreParametresCAS.espace", nullptr, nullptr},
    {u"fenetreParametresCAS.espace", nullptr, nullptr},
    {u"fenetreParametresCAS.espace", nullptr, nullptr},
    {u"fenetreParametresCAS.espace", nullptr, nullptr},
    {u"fenetreParametresCAS.espace", nullptr, nullptr},
    {u"fenetreParametresCAS.espace", "web.Console.fenetreParametresCAS.espace.14", u"Vie scolaire (Personnels) : "},
    {u"fenetreParametresCAS.lblRefuser", "web.Console.fenetreParametresCAS.lblRefuser",
     u"Ce choix nécessite que les identifiants CAS soient déjà renseignés dans VIRAMEL."},
    {u"fenetreParametresCAS.gbExport", "web.Console.fenetreParametresCAS.gbExport",
     u"Export des identifiants VIRAMEL (paramètres liés à la base sur le serveur VIRAMEL)"},
    {u"fenetreParametresCAS.lblCodeEtablissement", "web.Console.fenetreParametresCAS.lblCodeEtablissement",
     u"Numéro de l'établissement :"},
    {u"fenetreParametresCAS.lblCodeRapprochement", "web.Console.fenetreParametresCAS.lblCodeRapprochement",
     u"Code de rapprochement * :"},
    {u"fenetreParametresCAS.lblDestinataire", "web.Console.fenetreParametresCAS.lblDestinataire",
     u"Les données exportées peuvent être déchiffrées par :"},
    {u"fenetreParametresCAS.lblExportURL", "web.Console.fenetreParametresCAS.lblExportURL", u"Export vers une URL :"},
    {u"fenetreParametresCAS.lblURLExport", "web.Console.fenetreParametresCAS.lblURLExport", u"URL de destination * :"},
    {u"fenetreParametresCAS.cbExportAutomatique", "web.Console.fenetreParametresCAS.cbExportAutomatique",
     u"Exporter automatiquement **"},
    {u"fenetreParametresCAS.lblNoteIdProduit", "web.Console.fenetreParametresCAS.lblNoteIdProduit",
     u"(*) Ces paramètres doivent vous être communiqués par l'administrateur CAS."},
    {u"fenetreParametresCAS.lblNoteExportManuel", "web.Console.fenetreParametresCAS.lblNoteExportManuel",
     u"(**) Vous pouvez procéder à un export manuel à partir du Client VIRAMEL, en utilisant la commande « Fichier > "
     u"Socles ENT > Exporter les identifiants VIRAMEL »."},
    {u"fenetreParametresCAS.comboTypeDestinataire1", "web.Console.fenetreParametresCAS.comboTypeDestinataire1",
     u"K-d'école"},
};

}  // namespace

const TypeValeursTraductions& TVlmGestionnaireTraductionAdminServeurHttp::Valeurs() {
  if (FValeurs.Calcule) return FValeurs;
  FPage.clear();
  AjouterTraductionsCommunes();
  for (const auto& entree : kEntrees)
    AjouterTraduction(entree.Cle, entree.CleRessource == nullptr
                                      ? Chaine()
                                      : LoadResString(TResourceString{entree.CleRessource, entree.Texte}));
  FValeurs.Valeur = std::move(FPage);
  FValeurs.CRC32 = UIntToStr(TMethodesMathematique::Crc32(FValeurs.Valeur));
  FValeurs.Calcule = true;
  FPage.clear();
  return FValeurs;
}

Chaine TVlmGestionnaireTraductionAdminServeurHttp::GetPage(TypeGenreEspace AEspace) {
  return AEspace == Administration_ServeurHttp ? Valeurs().Valeur : Chaine();
}

Chaine TVlmGestionnaireTraductionAdminServeurHttp::GetCRC32(TypeGenreEspace AEspace) {
  return AEspace == Administration_ServeurHttp ? Valeurs().CRC32 : Chaine();
}
