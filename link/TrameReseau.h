#pragma once
// Frames and messages of the link to the main server (format-trame.md).
// Everything exchanged over TCP, and over UDP with the servers found on the
// network, is one message (a 15-byte header and a payload) compressed into
// one frame (a 6-byte header and a zlib stream); after login the frame may be
// enciphered whole into another frame (ChiffreurClientServeur.h). Orders and
// their replies travel inside two envelopes, the payloads of
// CM_ENVOYER_OrdreReseau and CM_REPONDRE_OrdreReseau.
//
// Pure byte codecs: no socket, no state. The reading side, which takes
// frames off a connection's reception queue, is ReceptionMessages.h.
#include <cstddef>
#include <cstdint>

#include "link/OctetsReseau.h"
#include "platform/Texte.h"

inline constexpr uint8_t VersionProtocole = 1;
// The largest frame payload, and the ceiling of every accepted message size.
inline constexpr int32_t TailleMaxTrame = 209715200;
// Frame formats; 0 is read as plain.
inline constexpr uint8_t FormatTrameClaire = 1;
inline constexpr uint8_t FormatTrameChiffree = 2;

inline constexpr int32_t TailleEnteteTrame = 6;
inline constexpr int32_t TailleInfosEchange = 5;
inline constexpr int32_t TailleEnteteMessage = 15;
inline constexpr int32_t TailleEnteteEnvoiOrdreReseau = 277;
inline constexpr int32_t TailleEnteteReponseOrdreReseau = 262;
// TypeChaineCourte128 as it travels: a 16-bit length and 128 UTF-16 units.
inline constexpr int32_t TailleNomClasseOrdre = 258;

// How a message is addressed.
enum TypeGenreEchange : uint8_t {
  GE_TousConnectes,
  GE_TousLogues,
  GE_Unique,
  GE_TousConnectesSauf,
  GE_TousLoguesSauf,
  GE_Diffusion,
  GE_TousLoguesAvecBasePublieeDemandee
};

// The addressing of a message (5 bytes on the wire: IdentConnexion, Genre).
struct TypeInfosEchange {
  int32_t IdentConnexion = 0;
  TypeGenreEchange Genre = GE_TousConnectes;
};

// A message as decoded from a frame. Version is the sender's byte, kept and
// never checked.
struct TypeMessageOrdre {
  uint8_t Version = VersionProtocole;
  uint32_t OrdreID = 0;
  TypeInfosEchange InfosEchange;
  TypeOctets Parametre;
};

// The header of an order envelope (payload of CM_ENVOYER_OrdreReseau);
// Donnees follow it.
struct TypeEnvoiOrdreReseau {
  uint8_t Version = 1;
  TypeInfosEchange InfosEchange;
  // Cut to 128 UTF-16 units when written.
  Chaine NomClasse;
  int32_t AutorisationsSpeciales = 0;
  int32_t IdentifiantInterlocuteur = 0;
};

// The header of a reply envelope (payload of CM_REPONDRE_OrdreReseau).
struct TypeReponseOrdreReseau {
  Chaine NomClasse;
};

namespace TrameReseau {

void EcrireInfosEchange(uint8_t* AOctets, const TypeInfosEchange& AInfosEchange);
TypeInfosEchange LireInfosEchange(const uint8_t* AOctets);

// The 15-byte header followed by the payload. A version of 0 means
// VersionProtocole.
TypeOctets ConstruireMessage(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId, const void* AParametre,
                             uint32_t ATaille, uint8_t AVersion = 0);
// A decompressed message. Raises EReadError "Erreur de lecture du flux" when
// the bytes are shorter than the header, or than the header's Taille says
// (bytes beyond Taille are ignored).
TypeMessageOrdre LireMessage(const uint8_t* AOctets, size_t ATaille);

// The plain frame of a whole message: Version 1, Format 1, Taille, zlib
// stream at the default level. False, with ATrame empty, when compression
// fails or the stream would exceed TailleMaxTrame (no peer would take it).
bool ConstruireTrame(const void* AMessage, size_t ATaille, TypeOctets& ATrame);
// ConstruireMessage then ConstruireTrame.
bool ConstruireTrameMessage(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId, const void* AParametre,
                            uint32_t ATaille, uint8_t AVersion, TypeOctets& ATrame);

// The envelope's header then ADonnees (277 + ATaille bytes).
TypeOctets ConstruireEnvoiOrdreReseau(const TypeEnvoiOrdreReseau& AEnvoi, const void* ADonnees, uint32_t ATaille);
// Reads an envelope in place: ADonnees points into AParametre. Raises
// EReadError "Erreur de lecture du flux" when the payload is shorter than
// the header or than its Taille says, and Exception (the short strings'
// message) when the class name's length is above 128. Version is given as
// received: the caller ignores envelopes other than 0 and 1.
void LireEnvoiOrdreReseau(const uint8_t* AParametre, uint32_t ATaille, TypeEnvoiOrdreReseau& AEnvoi,
                          const uint8_t*& ADonnees, uint32_t& ATailleDonnees);

TypeOctets ConstruireReponseOrdreReseau(const TypeReponseOrdreReseau& AReponse, const void* ADonnees,
                                        uint32_t ATaille);
void LireReponseOrdreReseau(const uint8_t* AParametre, uint32_t ATaille, TypeReponseOrdreReseau& AReponse,
                            const uint8_t*& ADonnees, uint32_t& ATailleDonnees);

}  // namespace TrameReseau
