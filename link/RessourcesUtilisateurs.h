#pragma once
// Resource strings of the users base, its orders, the login and the
// connection information (keys "lien.utilisateurs.<Name>").
#include "platform/Ressources.h"

// Built-in rows of the users base.
extern const TResourceString rsUtiSuperviseur;
extern const TResourceString rsUtiInvite;
extern const TResourceString rsUtiAdministration;

// The users-base manager and its lock handler.
extern const TResourceString rsUtiLectureBaseImpossible;
extern const TResourceString rsUtiErreurRelectureFichierProfils;
extern const TResourceString rsUtiFichierLectureSeule;
extern const TResourceString rsUtiFichierEnCoursUtilisation;
extern const TResourceString rsUtiDroitsEcritureFichier;

// The old generation of the users-base file.
extern const TResourceString rsUtiVersionProfilServeurInconnue;
extern const TResourceString rsUtiLectureProfilsServeur;
extern const TResourceString rsUtiVersionUtilisateursInconnue;
extern const TResourceString rsUtiLectureUtilisateurs;
extern const TResourceString rsUtiVersionGroupeInconnue;
extern const TResourceString rsUtiLectureGroupes;
extern const TResourceString rsUtiLectureAffectation;
extern const TResourceString rsUtiNombreEnregistrementsInvalide;

// The login.
extern const TResourceString rsUtiTitreIdentification;
extern const TResourceString rsUtiChallengeNonConforme;
extern const TResourceString rsUtiAuthentificationIndechiffrable;
extern const TResourceString rsUtiTraceChangementModeExclusif;
extern const TResourceString rsUtiTraceChangementVerrou;

// The login of a user of the users base at the terminal, and the
// administrator's.
extern const TResourceString rsUtiConnexionA;
extern const TResourceString rsUtiIdentifiantConnexion;
extern const TResourceString rsUtiMotDePasse;
extern const TResourceString rsUtiAucunProfilUtilisation;
extern const TResourceString rsUtiIdentifiantOuMotDePasseIncorrect;
extern const TResourceString rsUtiConnexionAdministrateur;
