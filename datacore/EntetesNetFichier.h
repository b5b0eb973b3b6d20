#pragma once
// The two fixed headers with which every single-file base, base stream and
// skeleton starts: the file header (276 bytes: which formatter class owns
// the file, the layout version, the version of the data) and the base header
// (44 bytes: the number of stored data written and the base identifier).
// Files of layout 1.0 carry only the 4-byte count in place of the base
// header. The byte layout, with an example, is in datacore/format-fichier-base.md.
//
// The records are the in-memory form; the bytes are produced and parsed
// field by field, little-endian, never by copying a record.
#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/ChaineCourte.h"
#include "foundation/Type_ChaineCourte50.h"

// The base identifier: the text of a GUID with braces, 38 characters.
using TypeChaineCourte38Ansi = TypeChaineCourteNAnsi<38>;
static_assert(sizeof(TypeChaineCourte38Ansi) == 39);

struct TypeEnteteNetFichier {
  uint16_t Signature = 0;
  uint8_t VersionFichier = 0;
  uint8_t SousVersionFichier = 0;
  TypeNetVersion VersionBase;

  // The layout whose base header is only the 4-byte count.
  bool EstVersion10() const { return VersionFichier == 1 && SousVersionFichier == 0; }
};
static_assert(sizeof(TypeEnteteNetFichier) == 276 && offsetof(TypeEnteteNetFichier, Signature) == 0 &&
              offsetof(TypeEnteteNetFichier, VersionFichier) == 2 &&
              offsetof(TypeEnteteNetFichier, SousVersionFichier) == 3 &&
              offsetof(TypeEnteteNetFichier, VersionBase) == 4);

struct TypeEnteteNetBase {
  int32_t NombreNetDonnees = 0;
  TypeChaineCourte38Ansi IdentifiantBase;
  uint8_t Remplissage = 0;
};
static_assert(sizeof(TypeEnteteNetBase) == 44 && offsetof(TypeEnteteNetBase, NombreNetDonnees) == 0 &&
              offsetof(TypeEnteteNetBase, IdentifiantBase) == 4 && offsetof(TypeEnteteNetBase, Remplissage) == 43);

inline constexpr int32_t cTailleEnteteNetFichier = 276;
inline constexpr int32_t cTailleEnteteNetBase = 44;
// The base header of layout 1.0: NombreNetDonnees alone.
inline constexpr int32_t cTailleEnteteNetBaseVersion10 = 4;
// The identifier's capacity; a longer one is cut when written.
inline constexpr int32_t cLongueurMaxIdentifiantBase = 38;

using TypeOctetsEnteteNetFichier = std::array<uint8_t, cTailleEnteteNetFichier>;
using TypeOctetsEnteteNetBase = std::array<uint8_t, cTailleEnteteNetBase>;

namespace EntetesNetFichier {

TypeOctetsEnteteNetFichier EnOctets(const TypeEnteteNetFichier& AEntete);
TypeEnteteNetFichier EnteteNetFichierDepuisOctets(const uint8_t* AOctets);

TypeOctetsEnteteNetBase EnOctets(const TypeEnteteNetBase& AEntete);
// False when the identifier's length byte exceeds its capacity (a damaged
// or misread header); AEntete is then left unchanged.
bool EnteteNetBaseDepuisOctets(const uint8_t* AOctets, TypeEnteteNetBase& AEntete);

// The identifier cut to its capacity; the bytes past it are zero.
void SetIdentifiantBase(TypeEnteteNetBase& AEntete, ChaineVue AIdentifiant);
Chaine GetIdentifiantBase(const TypeEnteteNetBase& AEntete);

}  // namespace EntetesNetFichier
