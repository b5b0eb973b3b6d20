#pragma once
// TParametresMonoposte: the parameter block of the single-user use of a base
// (stored group "MON"): a mode byte, and for each of the two access modes its
// password, its rights and its options, with general options and a number.
//
// Only the passwords are recorded as operations (0 for the first mode, 1 for
// the second, the scrambled password as hexadecimal text); the other values
// pass through the block and its stored group, and operations received from
// a peer are ignored. Owned by the school base object; main thread only.
#include <array>
#include <cstdint>

#include "foundation/MotDePasseCrypte.h"
#include "foundation/ParametresBase.h"

// The rights of an access mode: nine flags, two numbers and five flags, as
// the main server stores them; the block compares and copies them whole.
struct TypeDroitsModeMonoposte {
  std::array<Boolean, 9> Drapeaux{};
  std::array<int32_t, 2> Nombres{};
  std::array<Boolean, 5> DrapeauxFin{};
};

// The options of an access mode, and the general options: nine flags, two
// numbers and two flags.
struct TypeOptionsModeMonoposte {
  std::array<Boolean, 9> Drapeaux{};
  std::array<int32_t, 2> Nombres{};
  std::array<Boolean, 2> DrapeauxFin{};
};

bool operator==(const TypeDroitsModeMonoposte& A, const TypeDroitsModeMonoposte& B);
bool operator==(const TypeOptionsModeMonoposte& A, const TypeOptionsModeMonoposte& B);

class TParametresMonoposte : public TParametresBase {
  MK_CLASSE(TParametresMonoposte);

 public:
  static constexpr uint32_t cOperationMotDePasseMode1 = 0;
  static constexpr uint32_t cOperationMotDePasseMode2 = 1;

  // Every value False or 0; Initialiser puts the defaults in place.
  TParametresMonoposte() = default;

  // Mode byte 0, both passwords the scrambled empty password, the first mode
  // with every right, the second with none, general options, number and
  // stored flag 0.
  // The ninth and tenth flags and the last flag of each mode's options are
  // left as they are. Nothing is recorded.
  void Initialiser() override;
  // Received operations are ignored: the passwords of the single-user use are
  // the main server's own.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // AMode 1 or 2: when the 28 bytes differ, stores them and records
  // operation 0 or 1 with the hexadecimal text. Any other mode does nothing.
  void SetMotDePasse(const TypeMotDePasseCrypte& AMotDePasse, int32_t AMode);
  // AMode 0 or 1 (the first and the second mode): stores a changed record,
  // announced to the persistence, never recorded. Any other mode does nothing.
  void SetDroitsMode(int32_t AMode, const TypeDroitsModeMonoposte& ADroits);
  void SetOptionsMode(int32_t AMode, const TypeOptionsModeMonoposte& AOptions);
  void SetOptionsGenerales(const TypeOptionsModeMonoposte& AOptions) { FOptionsGenerales = AOptions; }
  void SetMode(uint8_t AMode) { FMode = AMode; }
  void SetNombre(int32_t ANombre) { FNombre = ANombre; }
  // The 16-bit flag the oldest parameter headers keep for this block, as
  // read; nothing here reads it and the stored group does not write it.
  void SetDrapeauStocke(uint16_t ADrapeau) { FDrapeauStocke = ADrapeau; }

  // AMode 1 or 2, as for SetMotDePasse; ERangeError otherwise.
  const TypeMotDePasseCrypte& GetMotDePasse(int32_t AMode) const;
  // AMode 0 or 1; ERangeError otherwise.
  const TypeDroitsModeMonoposte& GetDroitsMode(int32_t AMode) const;
  const TypeOptionsModeMonoposte& GetOptionsMode(int32_t AMode) const;
  const TypeOptionsModeMonoposte& GetOptionsGenerales() const { return FOptionsGenerales; }
  uint8_t GetMode() const { return FMode; }
  // The first flag of the first mode's rights (True in a new base): the
  // lists of pupils offer all their columns; without it only the default
  // ones.
  bool GetListesElevesCompletes() const { return FDroits[0].Drapeaux[0]; }
  int32_t GetNombre() const { return FNombre; }
  uint16_t GetDrapeauStocke() const { return FDrapeauStocke; }

 private:
  uint8_t FMode = 0;
  std::array<TypeMotDePasseCrypte, 2> FMotsDePasse{};
  std::array<TypeDroitsModeMonoposte, 2> FDroits{};
  std::array<TypeOptionsModeMonoposte, 2> FOptions{};
  TypeOptionsModeMonoposte FOptionsGenerales;
  int32_t FNombre = 0;
  uint16_t FDrapeauStocke = 0;
};
