#pragma once
// The texts of the server's screens.
#include "platform/Ressources.h"

// Fiche_VerificationMDP and NetUserSkinee: the password dialogs (the
// captions their forms are made with, then those they show).
extern const TResourceString rsEcrConnexion;
extern const TResourceString rsEcrIdentifiant;
extern const TResourceString rsEcrMotDePasseDeuxPoints;
extern const TResourceString rsEcrCodeUtilisateur;
extern const TResourceString rsEcrOK;
extern const TResourceString rsEcrAnnuler;
extern const TResourceString rsEcrIdentification;
extern const TResourceString rsEcrIdentifiantConnexion;
extern const TResourceString rsEcrMotDePasse;
extern const TResourceString rsEcrValider;
