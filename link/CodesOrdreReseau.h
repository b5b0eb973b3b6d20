#pragma once
// The message codes of the link, with the names and payload sizes under
// which the components register them (format-codes.md). Codes are grouped by
// their high 16 bits: 0 host exchange, presence and text messages; 4
// identification and login; 6 exclusive mode; 7 orders and requests; 9
// replies to user orders; 0xA connection; 0xC long processing; 0x11
// connection identity.
#include <cstdint>

#include "link/TrameReseau.h"

// One registration: code, name, smallest and largest payload.
struct TypeDeclarationOrdreReseau {
  uint32_t OrdreID;
  const char16_t* Nom;
  uint32_t TailleMin;
  uint32_t TailleMax;
};

// Registered by every communication component.
inline constexpr uint32_t CM_DEMANDER_HOST = 3;
inline constexpr uint32_t CM_ENVOYER_HOST = 6;
inline constexpr uint32_t CM_DECONNEXION = 0xA0001;
// Registered by the TCP and UDP transports.
inline constexpr uint32_t CM_ENVOYER_OrdreReseau = 0x70003;
inline constexpr uint32_t CM_REPONDRE_OrdreReseau = 0x70004;
// Registered by the TCP client.
inline constexpr uint32_t CM_ENVOYER_IDENT_CONNEXION = 0x110002;
inline constexpr uint32_t CM_DEBUT_REQUETE = 0x70010;
inline constexpr uint32_t CM_FIN_REQUETE = 0x70011;
inline constexpr uint32_t CM_REPONDRE_ORDRE_UTIL = 0x90004;
inline constexpr uint32_t CM_REPONDRE_TRAITEMENT_LONG = 0xC0002;
inline constexpr uint32_t CM_TRAITEMENT_LONG_MODIFIE = 0xC0003;
// Registered by the UDP discovery client.
inline constexpr uint32_t CM_SIGNALER_PRESENCE = 2;
// Registered by the client/server component on its TCP transport.
inline constexpr uint32_t CM_ENVOYER_MESSAGE = 0x12;
// Registered by the data client on its TCP transport.
inline constexpr uint32_t CM_RECONNEXION = 0xA0002;
inline constexpr uint32_t CM_REPONDRE_IDENTIFICATION = 0x40102;
inline constexpr uint32_t CM_REPONDRE_AUTHENTIFICATION = 0x40104;
inline constexpr uint32_t CM_REPONDRE_LOGIN = 0x40003;
inline constexpr uint32_t CM_REPONDRE_DEM_MODE_EXCLUSIF = 0x60002;
inline constexpr uint32_t CM_REPONDRE_LIB_MODE_EXCLUSIF = 0x60004;
inline constexpr uint32_t CM_MODE_EXCLUSIF_MODIFIE = 0x60005;
inline constexpr uint32_t CM_VERROU_MODE_EXCLUSIF_MODIFIE = 0x60011;

// Codes this program sends and never registers (the main server handles
// them). Code 0 with no payload keeps an idle connection alive.
inline constexpr uint32_t CodeMaintienConnexion = 0;
inline constexpr uint32_t CodeDemandePresence = 1;
inline constexpr uint32_t CodeDemandeIdentification = 0x40101;
inline constexpr uint32_t CodeDemandeAuthentification = 0x40103;
inline constexpr uint32_t CodeDemandeLogin = 0x40001;
inline constexpr uint32_t CodeFinLogin = 0x40002;
inline constexpr uint32_t CodeDemandeModeExclusif = 0x60001;
inline constexpr uint32_t CodeLiberationModeExclusif = 0x60003;

inline constexpr uint32_t TailleSansLimite = static_cast<uint32_t>(TailleMaxTrame);

inline constexpr TypeDeclarationOrdreReseau cOrdreDemanderHost{CM_DEMANDER_HOST, u"CM_DEMANDER_HOST", 0, 0};
inline constexpr TypeDeclarationOrdreReseau cOrdreEnvoyerHost{CM_ENVOYER_HOST, u"CM_ENVOYER_HOST", 33, 10240};
inline constexpr TypeDeclarationOrdreReseau cOrdreDeconnexion{CM_DECONNEXION, u"CM_DECONNEXION", 16, 16};
inline constexpr TypeDeclarationOrdreReseau cOrdreEnvoyerOrdreReseau{CM_ENVOYER_OrdreReseau,
                                                                      u"CM_ENVOYER_OrdreReseau", 277, TailleSansLimite};
inline constexpr TypeDeclarationOrdreReseau cOrdreRepondreOrdreReseau{
    CM_REPONDRE_OrdreReseau, u"CM_REPONDRE_OrdreReseau", 262, TailleSansLimite};
inline constexpr TypeDeclarationOrdreReseau cOrdreEnvoyerIdentConnexion{CM_ENVOYER_IDENT_CONNEXION,
                                                                         u"CM_ENVOYER_IDENT_CONNEXION", 8, 8};
inline constexpr TypeDeclarationOrdreReseau cOrdreDebutRequete{CM_DEBUT_REQUETE, u"CM_DEBUT_REQUETE", 0, 0};
inline constexpr TypeDeclarationOrdreReseau cOrdreFinRequete{CM_FIN_REQUETE, u"CM_FIN_REQUETE", 0, 0};
inline constexpr TypeDeclarationOrdreReseau cOrdreRepondreOrdreUtil{CM_REPONDRE_ORDRE_UTIL,
                                                                     u"CM_REPONDRE_ORDRE_UTIL", 5, 5};
inline constexpr TypeDeclarationOrdreReseau cOrdreRepondreTraitementLong{CM_REPONDRE_TRAITEMENT_LONG,
                                                                          u"CM_REPONDRE_TRAITEMENT_LONG", 1, 1};
inline constexpr TypeDeclarationOrdreReseau cOrdreTraitementLongModifie{CM_TRAITEMENT_LONG_MODIFIE,
                                                                         u"CM_TRAITEMENT_LONG_MODIFIE", 403, 403};
inline constexpr TypeDeclarationOrdreReseau cOrdreSignalerPresence{CM_SIGNALER_PRESENCE, u"CM_SIGNALER_PRESENCE", 0,
                                                                    0};
inline constexpr TypeDeclarationOrdreReseau cOrdreEnvoyerMessage{CM_ENVOYER_MESSAGE, u"CM_ENVOYER_MESSAGE", 424, 424};
inline constexpr TypeDeclarationOrdreReseau cOrdreReconnexion{CM_RECONNEXION, u"CM_RECONNEXION", 0, 0};
inline constexpr TypeDeclarationOrdreReseau cOrdreRepondreIdentification{CM_REPONDRE_IDENTIFICATION,
                                                                          u"CM_REPONDRE_IDENTIFICATION", 82, 582};
inline constexpr TypeDeclarationOrdreReseau cOrdreRepondreAuthentification{CM_REPONDRE_AUTHENTIFICATION,
                                                                            u"CM_REPONDRE_AUTHENTIFICATION", 174, 674};
inline constexpr TypeDeclarationOrdreReseau cOrdreRepondreLogin{CM_REPONDRE_LOGIN, u"CM_REPONDRE_LOGIN", 2, 2};
inline constexpr TypeDeclarationOrdreReseau cOrdreRepondreDemModeExclusif{CM_REPONDRE_DEM_MODE_EXCLUSIF,
                                                                           u"CM_REPONDRE_DEM_MODE_EXCLUSIF", 1, 1};
inline constexpr TypeDeclarationOrdreReseau cOrdreRepondreLibModeExclusif{CM_REPONDRE_LIB_MODE_EXCLUSIF,
                                                                           u"CM_REPONDRE_LIB_MODE_EXCLUSIF", 1, 1};
inline constexpr TypeDeclarationOrdreReseau cOrdreModeExclusifModifie{CM_MODE_EXCLUSIF_MODIFIE,
                                                                       u"CM_MODE_EXCLUSIF_MODIFIE", 8, 8};
inline constexpr TypeDeclarationOrdreReseau cOrdreVerrouModeExclusifModifie{
    CM_VERROU_MODE_EXCLUSIF_MODIFIE, u"CM_VERROU_MODE_EXCLUSIF_MODIFIE", 2, 2};
