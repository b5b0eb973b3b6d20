#pragma once
// TypeNetVersion: the fixed-size version record stored in base files and
// exchanged with the main server (272 bytes):
//   offset   0, 256 bytes: NomApplication, TypeChaineCourte255Ansi
//   offset 256,   4 bytes: NoVersion      (32-bit unsigned, little-endian)
//   offset 260,   4 bytes: NoSousVersion
//   offset 264,   4 bytes: NoRelease
//   offset 268,   4 bytes: NoSousRelease
// e.g. "VIRAMEL" 21.0.0.15: 07 'V' 'I' 'R' 'A' 'M' 'E' 'L', 248 zero bytes,
// then 15 00 00 00, 00 00 00 00, 00 00 00 00, 0F 00 00 00.
#include <cstddef>
#include <cstdint>

#include "foundation/ChaineCourte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

struct TypeNetVersion {
  TypeChaineCourte255Ansi NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;

  // Four numbers, each the low 8 bits of its field.
  TypeVersion EnTypeVersion() const;
  // The version taken to exactly four numbers (missing ones 0, further ones
  // dropped); the name cut to 255 single-byte characters.
  void DepuisTypeVersion(const TypeVersion& AVersion);
};

static_assert(sizeof(TypeNetVersion) == 272 && offsetof(TypeNetVersion, NomApplication) == 0 &&
              offsetof(TypeNetVersion, NoVersion) == 256 && offsetof(TypeNetVersion, NoSousVersion) == 260 &&
              offsetof(TypeNetVersion, NoRelease) == 264 && offsetof(TypeNetVersion, NoSousRelease) == 268);

MK_TYPEINFO_RECORD(TypeNetVersion, MK_CHAMP(TypeNetVersion, NomApplication, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetVersion, NoVersion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVersion, NoSousVersion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVersion, NoRelease, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVersion, NoSousRelease, &TypeInfo_Cardinal));
