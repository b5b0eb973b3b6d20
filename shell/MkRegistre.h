#pragma once
// Registry access for the service installer and the traces: string, integer
// and multi-string values under the local machine and the current user,
// read, written and deleted. No operation raises: each clears the error,
// then records a failure in WasError and ErrorMessage (French, with the
// Windows error number); a failed read answers the default given.
// The store is the program's registry file (foundation/MagasinRegistreProgramme.h);
// the 32- and 64-bit views are passed on and are one view there.
// One thread at a time per object.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/Texte.h"

class TStringList;

namespace MkRegistre {

enum class TypeRegistreAlternatif : uint8_t { RA_Defaut, RA_Registre32, RA_Registre64 };
enum class TypeOrdreLectureClefs : uint8_t { OLC_MachineUser, OLC_UserMachine };

class TRegistre : public TObject {
  MK_CLASSE(TRegistre);

 public:
  using Alt = TypeRegistreAlternatif;

  TRegistre() = default;
  explicit TRegistre(const Chaine& APath) : FPath(APath) {}

  // The key of the operations that take no path.
  const Chaine& Path() const { return FPath; }
  void SetPath(const Chaine& APath) { FPath = APath; }
  bool WasError() const { return FWasError; }
  const Chaine& ErrorMessage() const { return FErrorMessage; }

  // HKEY_LOCAL_MACHINE. A string value longer than 127 characters cannot be
  // read (Windows error 234, ERROR_MORE_DATA). Multi-string reads fill
  // AListe with the non-empty pieces, or leave it as it was on failure.
  Chaine LireMachineClef(const Chaine& APath, const Chaine& ANom, Alt aAlternate = Alt::RA_Defaut) {
    return LireTexte(true, APath, ANom, Chaine(), aAlternate);
  }
  Chaine LireMachineClefStr(const Chaine& ANom, const Chaine& ADefaut, Alt aAlternate = Alt::RA_Defaut) {
    return LireTexte(true, FPath, ANom, ADefaut, aAlternate);
  }
  int32_t LireMachineClefInt(const Chaine& ANom, int32_t ADefaut, Alt aAlternate = Alt::RA_Defaut) {
    return LireNombre(true, ANom, ADefaut, aAlternate);
  }
  TStringList& LireMachineClefMultiStr(const Chaine& ANom, TStringList& AListe, Alt aAlternate = Alt::RA_Defaut) {
    return LireListe(true, ANom, AListe, aAlternate);
  }
  void EcrireMachineClef(const Chaine& APath, const Chaine& ANom, const Chaine& AValeur,
                         Alt aAlternate = Alt::RA_Defaut) {
    EcrireTexte(true, APath, ANom, AValeur, aAlternate);
  }
  void EcrireMachineClefStr(const Chaine& ANom, const Chaine& AValeur, Alt aAlternate = Alt::RA_Defaut) {
    EcrireTexte(true, FPath, ANom, AValeur, aAlternate);
  }
  void EcrireMachineClefInt(const Chaine& ANom, int32_t AValeur, Alt aAlternate = Alt::RA_Defaut) {
    EcrireNombre(true, ANom, AValeur, aAlternate);
  }
  void EcrireMachineClefMultiStr(const Chaine& ANom, const TStringList& AListe, Alt aAlternate = Alt::RA_Defaut) {
    EcrireListe(true, ANom, AListe, aAlternate);
  }
  // Deletes the sub-key ANom (of Path, or of APath); the deletion's own
  // result is not reported, only a failure to open the key.
  void DetruireMachineClef(const Chaine& ANom, Alt aAlternate = Alt::RA_Defaut) {
    DetruireSousClef(true, FPath, ANom, aAlternate);
  }
  void DetruireMachineClef(const Chaine& APath, const Chaine& ANom, Alt aAlternate = Alt::RA_Defaut) {
    DetruireSousClef(true, APath, ANom, aAlternate);
  }

  // HKEY_CURRENT_USER: the same.
  Chaine LireUserClef(const Chaine& APath, const Chaine& ANom, Alt aAlternate = Alt::RA_Defaut) {
    return LireTexte(false, APath, ANom, Chaine(), aAlternate);
  }
  Chaine LireUserClefStr(const Chaine& ANom, const Chaine& ADefaut, Alt aAlternate = Alt::RA_Defaut) {
    return LireTexte(false, FPath, ANom, ADefaut, aAlternate);
  }
  int32_t LireUserClefInt(const Chaine& ANom, int32_t ADefaut, Alt aAlternate = Alt::RA_Defaut) {
    return LireNombre(false, ANom, ADefaut, aAlternate);
  }
  TStringList& LireUserClefMultiStr(const Chaine& ANom, TStringList& AListe, Alt aAlternate = Alt::RA_Defaut) {
    return LireListe(false, ANom, AListe, aAlternate);
  }
  void EcrireUserClef(const Chaine& APath, const Chaine& ANom, const Chaine& AValeur, Alt aAlternate = Alt::RA_Defaut) {
    EcrireTexte(false, APath, ANom, AValeur, aAlternate);
  }
  void EcrireUserClefStr(const Chaine& ANom, const Chaine& AValeur, Alt aAlternate = Alt::RA_Defaut) {
    EcrireTexte(false, FPath, ANom, AValeur, aAlternate);
  }
  void EcrireUserClefInt(const Chaine& ANom, int32_t AValeur, Alt aAlternate = Alt::RA_Defaut) {
    EcrireNombre(false, ANom, AValeur, aAlternate);
  }
  void EcrireUserClefMultiStr(const Chaine& ANom, const TStringList& AListe, Alt aAlternate = Alt::RA_Defaut) {
    EcrireListe(false, ANom, AListe, aAlternate);
  }
  void DetruireUserClef(const Chaine& ANom, Alt aAlternate = Alt::RA_Defaut) {
    DetruireSousClef(false, FPath, ANom, aAlternate);
  }
  void DetruireUserClef(const Chaine& APath, const Chaine& ANom, Alt aAlternate = Alt::RA_Defaut) {
    DetruireSousClef(false, APath, ANom, aAlternate);
  }

  // Both roots under Path, default view. OLC_MachineUser reads the machine's
  // value, then lets the user's override it; OLC_UserMachine the reverse.
  // The error is set only when neither root gave a value.
  Chaine LireClefsStr(const Chaine& ANom, const Chaine& ADefaut, TypeOrdreLectureClefs AOrdre);
  int32_t LireClefsInt(const Chaine& ANom, int32_t ADefaut, TypeOrdreLectureClefs AOrdre);
  TStringList& LireClefsMultiStr(const Chaine& ANom, TStringList& AListe, TypeOrdreLectureClefs AOrdre);
  // Under the user root, then the machine root; the error is that of the
  // first write that failed.
  void EcrireClefsStr(const Chaine& ANom, const Chaine& AValeur);
  void EcrireClefsInt(const Chaine& ANom, int32_t AValeur);
  void EcrireClefsMultiStr(const Chaine& ANom, const TStringList& AListe);
  void DetruireClefs(const Chaine& ANom);

 private:
  // AMachine: HKEY_LOCAL_MACHINE, else HKEY_CURRENT_USER.
  Chaine LireTexte(bool AMachine, const Chaine& APath, const Chaine& ANom, const Chaine& ADefaut, Alt aAlternate);
  int32_t LireNombre(bool AMachine, const Chaine& ANom, int32_t ADefaut, Alt aAlternate);
  TStringList& LireListe(bool AMachine, const Chaine& ANom, TStringList& AListe, Alt aAlternate);
  void EcrireTexte(bool AMachine, const Chaine& APath, const Chaine& ANom, const Chaine& AValeur, Alt aAlternate);
  void EcrireNombre(bool AMachine, const Chaine& ANom, int32_t AValeur, Alt aAlternate);
  void EcrireListe(bool AMachine, const Chaine& ANom, const TStringList& AListe, Alt aAlternate);
  void DetruireSousClef(bool AMachine, const Chaine& APath, const Chaine& ANom, Alt aAlternate);
  void Echec(const Chaine& AMessage);
  void Effacer();

  Chaine FPath;
  bool FWasError = false;
  Chaine FErrorMessage;
};

}  // namespace MkRegistre
