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
