#pragma once
// TParametresStatistiques: the options of the statistics of gaps in
// timetables (stored group "STAT"). Setters are numbered operations replayed
// by a peer (format-operations-examens-statistiques.md). Owned by the school
// base object; main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "platform/Boolean.h"

class TParametresStatistiques : public TParametresBase {
  MK_CLASSE(TParametresStatistiques);

 public:
  static constexpr uint32_t cOperationCompterTrousAutourDPProf = 0;
  static constexpr uint32_t cOperationCompterTrousAutourDPClasse = 1;

  TParametresStatistiques();

  // The distribution country's defaults, without recording.
  void Initialiser() override;
  // Operations 0 and 1, their value required ("Nom de paramètres inconnu");
  // other numbers are ignored.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetCompterTrousAutourDPProf(Boolean AValeur);
  void SetCompterTrousAutourDPClasse(Boolean AValeur);

  bool GetCompterTrousAutourDPProf() const { return FCompterTrousAutourDPProf; }
  bool GetCompterTrousAutourDPClasse() const { return FCompterTrousAutourDPClasse; }

 private:
  Boolean FCompterTrousAutourDPProf;
  Boolean FCompterTrousAutourDPClasse;
};
