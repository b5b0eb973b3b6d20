#include "link/RessourcesUtilisateurs.h"

const TResourceString rsUtiSuperviseur{"lien.utilisateurs.Superviseur", u"Superviseur"};
const TResourceString rsUtiInvite{"lien.utilisateurs.Invite", u"Invité"};
const TResourceString rsUtiAdministration{"lien.utilisateurs.Administration", u"Administration"};

const TResourceString rsUtiLectureBaseImpossible{"lien.utilisateurs.LectureBaseImpossible",
                                                 u"Lecture de la base utilisateurs %s impossible"};
const TResourceString rsUtiErreurRelectureFichierProfils{"lien.utilisateurs.ErreurRelectureFichierProfils",
                                                         u"Erreur relecture fichier profils suite à remplacement"};
const TResourceString rsUtiFichierLectureSeule{"lien.utilisateurs.FichierLectureSeule",
                                               u"Le fichier %s est en lecture seule."};
const TResourceString rsUtiFichierEnCoursUtilisation{"lien.utilisateurs.FichierEnCoursUtilisation",
                                                     u"Le fichier %s est en cours d'utilisation."};
const TResourceString rsUtiDroitsEcritureFichier{"lien.utilisateurs.DroitsEcritureFichier",
                                                 u"Vous ne possédez pas les droits permettant d'écrire le fichier %s"};

const TResourceString rsUtiVersionProfilServeurInconnue{"lien.utilisateurs.VersionProfilServeurInconnue",
                                                        u"Version ProfilServeur inconnue"};
const TResourceString rsUtiLectureProfilsServeur{"lien.utilisateurs.LectureProfilsServeur",
                                                 u"Un problème est survenu lors de la lecture des profils serveur !"};
const TResourceString rsUtiVersionUtilisateursInconnue{"lien.utilisateurs.VersionUtilisateursInconnue",
                                                       u"Version Utilisateurs inconnue"};
const TResourceString rsUtiLectureUtilisateurs{"lien.utilisateurs.LectureUtilisateurs",
                                               u"Un problème est survenu lors de la lecture des utilisateurs !"};
const TResourceString rsUtiVersionGroupeInconnue{"lien.utilisateurs.VersionGroupeInconnue",
                                                 u"Version groupe utilisateurs inconnue"};
const TResourceString rsUtiLectureGroupes{"lien.utilisateurs.LectureGroupes",
                                          u"Problème de lecture des groupes utilisateurs"};
const TResourceString rsUtiLectureAffectation{"lien.utilisateurs.LectureAffectation",
                                              u"Problème de lecture de l'affectation utilisateur"};
const TResourceString rsUtiNombreEnregistrementsInvalide{"lien.utilisateurs.NombreEnregistrementsInvalide",
                                                         u"Nombre d'enregistrements invalide : %d"};

const TResourceString rsUtiTitreIdentification{"lien.utilisateurs.TitreIdentification",
                                               u"Identification auprès du serveur"};
const TResourceString rsUtiChallengeNonConforme{
    "lien.utilisateurs.ChallengeNonConforme",
    u"Le serveur n'a pas prouvé qu'il connaît le mot de passe : la connexion est fermée."};
const TResourceString rsUtiAuthentificationIndechiffrable{
    "lien.utilisateurs.AuthentificationIndechiffrable",
    u"La réponse d'authentification du serveur est illisible : la connexion est fermée."};
const TResourceString rsUtiTraceChangementModeExclusif{
    "lien.utilisateurs.TraceChangementModeExclusif",
    u"Changement de mode exclusif : ME = %s, GenreProcess = %s, IdentDemandeur = %d, Validation = %s, Action = %s"};
const TResourceString rsUtiTraceChangementVerrou{
    "lien.utilisateurs.TraceChangementVerrou",
    u"Changement de verrou du mode exclusif : Verrou = %s, GenreProcess = %s, IdentClient = %d"};

const TResourceString rsUtiConnexionA{"lien.utilisateurs.ConnexionA", u"Connexion à %0:s V%1:s"};
const TResourceString rsUtiIdentifiantConnexion{"lien.utilisateurs.IdentifiantConnexion", u"Identifiant de connexion"};
const TResourceString rsUtiMotDePasse{"lien.utilisateurs.MotDePasse", u"Mot de passe"};
const TResourceString rsUtiAucunProfilUtilisation{"lien.utilisateurs.AucunProfilUtilisation",
                                                  u"Cet utilisateur n'est affecté à aucun profil d'utilisation."};
const TResourceString rsUtiIdentifiantOuMotDePasseIncorrect{"lien.utilisateurs.IdentifiantOuMotDePasseIncorrect",
                                                            u"Identifiant ou mot de passe incorrect !"};
const TResourceString rsUtiConnexionAdministrateur{"lien.utilisateurs.ConnexionAdministrateur",
                                                   u"Connexion de l'administrateur"};
