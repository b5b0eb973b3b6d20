#pragma once
// The enumerations of the link's transports, and the names of the two
// protocols.
#include <cstdint>

#include "platform/Texte.h"

enum TypeDefinitionProtocole : uint8_t { UDP, TCP };

// "UDP", "TCP", or "???" for any other value.
Chaine NomDefinitionProtocole(TypeDefinitionProtocole AProtocole);

// Why exclusive mode changed (carried by the exclusive-mode events).
enum TypeActionExclusive : uint8_t { AE_ChangementManuelMode, AE_ChangementConnexion };

// The rights of a connection, given with a login reply.
enum TypeStatutConnection : uint8_t {
  AutoriseModif,
  AutoriseModifRestreinte,
  AutoriseConsult,
  DemandeModif,
  DemandeModifRestreinte,
  DemandeConsult,
  NonAutorise,
  DemandeInvite,
  DemandeAdmin,
  DemandeAutomatique
};

// The answer of the main server to a login, and of a password check against
// the users base (one byte on the wire; 6 is not used, any other value is a
// refusal).
enum TypeResultatReponseLogin : uint8_t {
  LoginOk = 0,
  UtilisateurDejaLogue = 1,
  LoginDejaConnecte = 2,
  MotDePasseIncorrect = 3,
  LoginInconnu = 4,
  GroupeInconnu = 5,
  ConnexionInternetInterdite = 7,
  ConnexionRefusee = 8
};

// Which base a connection asked for.
enum TypeGenreBaseDemandee : uint8_t {
  GBD_Nul,
  GBD_BasePubliee,
  GBD_BaseAnneePrecedente,
  GBD_BaseArchive,
  GBD_BaseSauvegarde
};

// The cause of an application-level disconnection (one byte on the wire;
// 3 is not used).
enum TypeModeDeconnexionApplicatif : uint8_t {
  MDA_Aucun = 0,
  MDA_Silencieux = 1,
  MDA_DeconnexionParAdministrateur = 2,
  MDA_ArretFonctionServeur = 4,
  MDA_VersionsIncompatibles = 5,
  MDA_AdresseIpInterdite = 6,
  MDA_AdresseIpInterditeACeTypeDeClient = 7,
  MDA_AdresseIpBlacklistee = 8,
  MDA_DeconnexionParAdministrateurAvantRedemarrage = 9
};

// A port text as a number (0 to 65535) or, failing that, as a service name
// of AProtocole ("tcp" or "udp") in the system's service database. False
// when it is neither.
bool ConvertirPortReseau(const Chaine& ATexte, const char* AProtocole, uint16_t& APort);
