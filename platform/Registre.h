#pragma once
// The registry. Windows keeps settings in its registry; here they live in one
// file, written in the text form described in platform/format-registre.md,
// with the operations and error numbers of the Windows registry, so that the
// program's registry classes keep their behaviour and messages.
//
// - Keys and value names compare without regard to case and keep the case
//   they were created with. A key path is its names joined by "\"; empty
//   names ("a\\b", a final "\") are skipped.
// - The 32-bit and 64-bit views (KEY_WOW64_32KEY, KEY_WOW64_64KEY) are one
//   and the same here; access rights are accepted and not checked.
// - Every operation reads the file afresh: there are no handles to keep, and
//   another process's change is seen at once. Writes take an exclusive lock
//   (flock on "<file>.verrou"), read, change, and replace the file atomically
//   (temporary file, fsync, rename, fsync of the folder), so a crash leaves
//   the old or the new file, never a mix.
// - A file that is not in the documented form is never overwritten: every
//   operation then answers ERROR_BADDB until someone repairs or removes it.
// Any thread may call; each call stands alone.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/CodesErreurWindows.h"
#include "platform/Texte.h"

enum class TRacineRegistre : uint8_t { HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER };

inline constexpr uint32_t REG_NONE = 0;
inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_EXPAND_SZ = 2;
inline constexpr uint32_t REG_BINARY = 3;
inline constexpr uint32_t REG_DWORD = 4;
inline constexpr uint32_t REG_MULTI_SZ = 7;

inline constexpr uint32_t KEY_READ = 0x20019;
inline constexpr uint32_t KEY_ALL_ACCESS = 0xF003F;
inline constexpr uint32_t KEY_WOW64_64KEY = 0x0100;
inline constexpr uint32_t KEY_WOW64_32KEY = 0x0200;

// An opened key: its root and its path as given.
struct TClefRegistre {
  TRacineRegistre Racine = TRacineRegistre::HKEY_CURRENT_USER;
  Chaine Chemin;
};

class TMagasinRegistre {
 public:
  explicit TMagasinRegistre(Chaine AFichier) : FFichier(std::move(AFichier)) {}
  const Chaine& Fichier() const { return FFichier; }

  // ERROR_FILE_NOT_FOUND when the key does not exist. The root itself (an
  // empty path) always exists.
  int32_t RegOpenKeyEx(TRacineRegistre ARacine, ChaineVue AChemin, uint32_t AAcces, TClefRegistre& AClef) const;
  // Creates the key and its missing parents (and the file and its folder).
  // Names holding control characters or unpaired surrogates are refused
  // (ERROR_INVALID_PARAMETER).
  int32_t RegCreateKeyEx(TRacineRegistre ARacine, ChaineVue AChemin, uint32_t AAcces, TClefRegistre& AClef) const;
  // As Windows: *ATaille gives the room in ADonnees and receives the value's
  // size; with ADonnees null only the size (and type) are answered; too
  // little room answers ERROR_MORE_DATA with the size needed. A missing value
  // answers ERROR_FILE_NOT_FOUND, a key deleted meanwhile ERROR_KEY_DELETED.
  // An empty name is the key's default value.
  int32_t RegQueryValueEx(const TClefRegistre& AClef, ChaineVue ANom, uint32_t* AType, uint8_t* ADonnees,
                          uint32_t* ATaille) const;
  // Adds or replaces the value; the bytes are kept as given.
  int32_t RegSetValueEx(const TClefRegistre& AClef, ChaineVue ANom, uint32_t AType, const uint8_t* ADonnees,
                        uint32_t ATaille) const;
  // Deletes the sub-key ASousClef of the key: ERROR_FILE_NOT_FOUND when it
  // is missing, ERROR_ACCESS_DENIED when it has sub-keys of its own.
  int32_t RegDeleteKey(const TClefRegistre& AClef, ChaineVue ASousClef) const;

 private:
  Chaine FFichier;
};

// The system's text for the error numbers above.
Chaine MessageErreurRegistre(int32_t ACode);
