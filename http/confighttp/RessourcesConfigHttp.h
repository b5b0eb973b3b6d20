#pragma once
// Resource strings of the HTTP configuration tool (keys "confighttp.<Name>").
#include "platform/Ressources.h"

// The tabs, their explanations, fields and column titles.
extern const TResourceString rsOngletReservations;
extern const TResourceString rsExplicationReservations;
extern const TResourceString rsColonnePrefixeUrl;
extern const TResourceString rsColonneDroitsReservation;
extern const TResourceString rsLibelleCreationReservation;
extern const TResourceString rsOngletLiaisons;
extern const TResourceString rsExplicationLiaisons;
extern const TResourceString rsGroupeImport;
extern const TResourceString rsLibelleNomFichier;
extern const TResourceString rsBoutonParcourir;
extern const TResourceString rsLibelleMotDePasse;
extern const TResourceString rsBoutonImporter;
extern const TResourceString rsGroupeCreation;
extern const TResourceString rsLibellePortIp;
extern const TResourceString rsBoutonLiaisonsIPv4EtIPv6;
extern const TResourceString rsBoutonLiaisonIPv4;
extern const TResourceString rsBoutonLiaisonIPv6;
extern const TResourceString rsColonneMasqueReseau;
extern const TResourceString rsColonneCertificat;
extern const TResourceString rsOngletProxy;
extern const TResourceString rsExplicationProxy;
extern const TResourceString rsGroupeProxyWinHttp;
extern const TResourceString rsAccesDirect;
extern const TResourceString rsLibelleServeurProxy;
extern const TResourceString rsLibelleExceptionsProxy;
extern const TResourceString rsBoutonEnregistrerProxy;
extern const TResourceString rsGroupeProxyWinINet;
extern const TResourceString rsLibelleDetectionAutomatique;
extern const TResourceString rsLibelleUrlConfigurationAutomatique;
extern const TResourceString rsFiltreFichiersCertificats;
extern const TResourceString rsOui;
extern const TResourceString rsNon;
extern const TResourceString rsVide;

// Messages of the frame.
extern const TResourceString rsAucunProtocoleIP;
extern const TResourceString rsNonAdministrateur;
extern const TResourceString rsPrefixeReserve;
extern const TResourceString rsConfirmerSuppressionReservation;
extern const TResourceString rsReservationSupprimee;
extern const TResourceString rsCertificatSansRoleServeur;
extern const TResourceString rsCertificatSansCle;
extern const TResourceString rsLiaisonsCreees;
extern const TResourceString rsLiaisonCreee;
extern const TResourceString rsCertificatIntrouvableMagasin;
extern const TResourceString rsConfirmerSuppressionLiaison;
extern const TResourceString rsLiaisonSupprimee;
extern const TResourceString rsCertificatsImportes;
extern const TResourceString rsEchecImportation;
extern const TResourceString rsEchecEnregistrementConfiguration;

// The terminal's own texts (commands in place of the window's controls).
extern const TResourceString rsCommandesDisponibles;
extern const TResourceString rsCommandeInconnue;
extern const TResourceString rsCommandeReserveeAdministrateur;
extern const TResourceString rsNumeroLiaisonIncorrect;
extern const TResourceString rsPortIpIncorrect;
extern const TResourceString rsEmpreinteIncorrecte;
extern const TResourceString rsCertificatAbsentMagasin;
extern const TResourceString rsMagasinAbsent;
extern const TResourceString rsMagasinVide;
extern const TResourceString rsCertificatAvecCle;
extern const TResourceString rsDescriptionSujet;
extern const TResourceString rsDescriptionEmetteur;
extern const TResourceString rsDescriptionValidite;
extern const TResourceString rsDescriptionEmpreinte;
extern const TResourceString rsQuestionOuiNon;
extern const TResourceString rsProxyNonDefini;
extern const TResourceString rsMotDePasseIncorrect;
extern const TResourceString rsFichierNonCertificat;
extern const TResourceString rsProxyTexteIncorrect;
