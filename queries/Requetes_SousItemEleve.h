#pragma once
// TRequetesSousItemEleve: twelve integer counters that the pages of a
// pupil's sub-item results fill and read, with guarded access: an index
// outside 0 to 11 reads 0 and is ignored on writing. The tables are the base
// object's (not owned). Main thread only.
#include <array>
#include <cstdint>

#include "datacore/RequetesXi.h"

class TXiRelationEleveSousItem;
class TXiSousItem;
class TXiCompetence;
class TXiElementPilierDeCompetence;

class TRequetesSousItemEleve : public TRequetesXi {
  MK_CLASSE(TRequetesSousItemEleve);

 public:
  static constexpr int32_t cNombreCompteurs = 12;

  TRequetesSousItemEleve(TXiRelationEleveSousItem* ARelationsEleveSousItem, TXiSousItem* ASousItems,
                         TXiCompetence* ACompetences, TXiElementPilierDeCompetence* AElementsPilier);

  int32_t GetCompteur(int32_t AIndex) const;
  void SetCompteur(int32_t AIndex, int32_t AValeur);

 private:
  TXiRelationEleveSousItem* FRelationsEleveSousItem;
  TXiSousItem* FSousItems;
  TXiCompetence* FCompetences;
  TXiElementPilierDeCompetence* FElementsPilier;
  std::array<int32_t, cNombreCompteurs> FCompteurs{};
};
