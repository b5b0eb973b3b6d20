#pragma once
// The records every transport of the link exchanges, as byte codecs
// (format-enregistrements.md): the host records (what a client and a server
// say of themselves, CM_ENVOYER_HOST), with the server records of earlier
// versions told apart by their size; the payload of the application-level
// disconnection (CM_DECONNEXION); the presence request that the discovery
// client broadcasts over UDP. The components that send and handle them are
// the transports'.
//
// Text fields are kept as their bytes came: a stored length above a field's
// capacity raises the short strings' own message when the field is read as
// text.
#include <cstdint>

#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "foundation/Type_ChaineCourte50.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/OctetsReseau.h"
#include "platform/DateHeure.h"

inline constexpr uint32_t TailleEnvoiHostClient = 305;
inline constexpr uint32_t TailleEnvoiHostServeur = 402;
inline constexpr uint32_t TailleDeconnexionApplicatif = 16;
inline constexpr uint32_t TailleDemandePresence = 12;
inline constexpr uint32_t TailleMessageStr = 424;
inline constexpr uint32_t TailleEtatTraitementLong = 403;

// What a client says of itself.
struct TypeEnvoiHostClient {
  TypeGenreProcess Genre = GP_Inconnu;
  TypeChaineCourte31Ansi Host;
  TypeNetVersion Version;
};

// What a server says of itself.
struct TypeEnvoiHostServeur {
  TypeChaineCourte50Ansi NomFichier;
  TypeChaineCourte31Ansi Host;
  uint16_t PortTCP = 0;
  TypeNetVersion VersionBase;
  uint32_t IdentProfilServeur = 0;
  TypeChaineCourte40Ansi IdentifiantBase;
};

// The payload of CM_DECONNEXION: why the peer closes the link
// (TypeModeDeconnexionApplicatif, one byte) and a date (0 when none).
struct TypeDeconnexionApplicatif {
  uint8_t Cause = 0;
  TDateTime Param = 0;
};

// The name a program announces in its presence requests: at most 10
// single-byte characters.
using TypeNomApplication = TypeChaineCourteNAnsi<10>;

struct TypeDemandePresence {
  TypeGenreProcess GenreApplication = GP_Client;
  TypeNomApplication NomApplication;
};

// The kinds of text message.
enum TypeGenreMessage : uint8_t { GM_Libre, GM_PerteCnxControleur, GM_RetablissementCnxControleur };

// A text message (CM_ENVOYER_MESSAGE), 424 bytes.
struct TypeMessageStr {
  TypeGenreMessage Genre = GM_Libre;
  int32_t Emetteur = 0;
  int32_t Destinataire = 0;
  TypeLoginCrypte UtilisateurEmet;
  TypeLoginCrypte UtilisateurDest;
  TDateTime Heure = 0;
  TypeChaineCourte255Ansi Msg;
  uint32_t PrmCard1 = 0;
};

// The server's long-processing state (CM_TRAITEMENT_LONG_MODIFIE), 403
// bytes.
struct TypeEtatTraitementLong {
  bool Active = false;
  TypeChaineCourte200 InfosDemandeur;
};

namespace EnregistrementsCommunication {

TypeOctets EcrireEnvoiHostClient(const TypeEnvoiHostClient& AEnvoi);
// The fields the bytes hold, in their order (the registered minimum, 33,
// holds Genre and Host); the missing ones stay zero, bytes past 305 are
// ignored.
TypeEnvoiHostClient LireEnvoiHostClient(const uint8_t* AParametre, uint32_t ATaille);

TypeOctets EcrireEnvoiHostServeur(const TypeEnvoiHostServeur& AEnvoi);
// A server record of the current size (402) or of an earlier version (361,
// 360, 109, 108), in the current form; any other size gives the all-zero
// record.
TypeEnvoiHostServeur ConvertirHostServeur(const uint8_t* AParametre, uint32_t ATaille);

// Cause, 7 zero bytes, the date as an 8-byte floating-point number.
TypeOctets EcrireDeconnexionApplicatif(const TypeDeconnexionApplicatif& ADeconnexion);
// False unless the payload is exactly 16 bytes.
bool LireDeconnexionApplicatif(const uint8_t* AParametre, uint32_t ATaille, TypeDeconnexionApplicatif& ADeconnexion);

// GenreApplication, then NomApplication as a length byte and 10 characters.
TypeOctets EcrireDemandePresence(const TypeDemandePresence& ADemande);
// False unless the payload is exactly 12 bytes.
bool LireDemandePresence(const uint8_t* AParametre, uint32_t ATaille, TypeDemandePresence& ADemande);

// Genre at 0 (then 3 zero bytes), Emetteur at 4, Destinataire at 8,
// UtilisateurEmet at 12, UtilisateurDest at 80 (68 bytes each), Heure at 152
// (8-byte floating point), Msg at 160 (length byte and 255 characters),
// PrmCard1 at 416, 4 zero bytes to 424.
TypeOctets EcrireMessageStr(const TypeMessageStr& AMessage);
// False unless the payload is exactly 424 bytes; the padding is not read.
bool LireMessageStr(const uint8_t* AParametre, uint32_t ATaille, TypeMessageStr& AMessage);

// Active at 0 (one byte, any non-zero value is true), InfosDemandeur at 1
// (16-bit length and 200 UTF-16 units).
TypeOctets EcrireEtatTraitementLong(const TypeEtatTraitementLong& AEtat);
// False unless the payload is exactly 403 bytes.
bool LireEtatTraitementLong(const uint8_t* AParametre, uint32_t ATaille, TypeEtatTraitementLong& AEtat);

}  // namespace EnregistrementsCommunication
