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

// EcnHttpParametres: the publication settings frame.
extern const TResourceString rsEcrParametresPublication;
extern const TResourceString rsEcrAdresseIPPoste;
extern const TResourceString rsEcrNumeroPort;
extern const TResourceString rsEcrGroupeParametresPublication;
extern const TResourceString rsEcrGroupeOptions;
extern const TResourceString rsEcrPublier;
extern const TResourceString rsEcrVersionMobile;
extern const TResourceString rsEcrPageCommune;
extern const TResourceString rsEcrEspaceProfesseurs;
extern const TResourceString rsEcrEspaceVieScolaire;
extern const TResourceString rsEcrEspaceParents;
extern const TResourceString rsEcrEspaceEleves;
extern const TResourceString rsEcrEspaceEntreprise;
extern const TResourceString rsEcrEspaceAcademie;
extern const TResourceString rsEcrActiverPublicationLancement;
extern const TResourceString rsEcrCompressionHttp;
extern const TResourceString rsEcrHistoriqueAssistance;
extern const TResourceString rsEcrControleNavigateur;
extern const TResourceString rsEcrKeepAlive;
extern const TResourceString rsEcrKeepAliveParDefaut;
extern const TResourceString rsEcrKeepAliveForcerActif;
extern const TResourceString rsEcrKeepAliveForcerInactif;
