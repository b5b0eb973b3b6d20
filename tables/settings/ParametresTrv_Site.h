#pragma once
// TParametresSite: the settings of an establishment spread over several
// sites (stored group "SIT"): a mode, three breaks of the day at which
// pupils and teachers may move between sites, and the most moves a day for
// two kinds of resources.
//
// Every setter is an operation of the block (compare, announce, store,
// record unless recording is off); ExecuterOperation replays what a peer
// recorded (format-operations-propriete-site-taches.md). Owned by the
// school base object; main thread only.
#include <array>
#include <cstdint>

#include "foundation/ParametresBase.h"

struct TypePauseSite {
  Boolean Active;
  uint32_t Place = 0;  // the place of the day at which the break lies
};

class TParametresSite : public TParametresBase {
  MK_CLASSE(TParametresSite);

 public:
  static constexpr uint32_t cOperationModeSites = 0;
  static constexpr uint32_t cOperationPauseActive = 1;
  static constexpr uint32_t cOperationPausePlace = 2;
  static constexpr uint32_t cOperationMaxTransitions = 3;
  static constexpr int32_t cNbPauses = 3;
  static constexpr int32_t cNbGenresTransitions = 2;

  // A new block holds the defaults of a day without places.
  TParametresSite();

  // Initialiser(0).
  void Initialiser() override;
  // Mode 0, every break inactive, at the places 1, N div 2 and N - 1 (all 1
  // when N < 2), at most N - 1 moves a day when 2 <= N <= 4, else 3, for
  // both kinds. N: the places of a day. Nothing is recorded.
  void Initialiser(uint32_t ANbPlacesParJour);
  // Operations 0 to 3, each value needed ("Nom de paramètres inconnu"); a
  // break other than 1 to 3 or a kind other than 0 and 1 is ignored, as are
  // other numbers.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetModeSites(uint8_t AValeur);
  // APause 1 to 3, AGenre 0 or 1; other values change nothing.
  void SetPauseActive(int32_t APause, Boolean AActive);
  void SetPausePlace(int32_t APause, uint32_t APlace);
  void SetMaxTransitions(int32_t AGenre, int32_t AMax);

  uint8_t GetModeSites() const { return FModeSites; }
  // APause 1 to 3, AGenre 0 or 1; other values raise ERangeError.
  const TypePauseSite& GetPause(int32_t APause) const;
  int32_t GetMaxTransitions(int32_t AGenre) const;

 private:
  uint8_t FModeSites = 0;
  std::array<TypePauseSite, cNbPauses> FPauses{};
  std::array<int32_t, cNbGenresTransitions> FMaxTransitions{};
};
