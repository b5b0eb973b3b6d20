#pragma once
// The integrity digest of the web client's files carried as resources: the
// CRC-32 of a resource's bytes, written in decimal, followed by the
// program's fixed protection text, hashed with SHA-256 and written as 64
// upper-case hexadecimal digits. The declarations carry it in their "CRC"
// attributes; a resource whose digest differs was altered and is never
// served. The build step that copies the files into the resources writes
// those attributes with the same text, taken from here. Any thread.
#include <cstdint>

#include "platform/Texte.h"

class TProtectionCRCFichierRessource {
 public:
  TProtectionCRCFichierRessource() = delete;

  // 36 characters in the textual form of a GUID; changing it means
  // rebuilding every declaration's digests.
  static constexpr ChaineVue kTexteProtection = u"7C1E0B52-94D3-4F6A-B8E1-2A5D903F6C47";

  static Chaine CalculerCRC32Protege(uint32_t ACrc);
  // ATexte read back as 32 bytes (exactly 64 digits 0-9 and A-F, otherwise
  // EConvertError "Valeur héxadécimale incorrecte") and compared with the
  // digest of ACrc.
  static bool ComparerCRC32Protege(ChaineVue ATexte, uint32_t ACrc);
};
