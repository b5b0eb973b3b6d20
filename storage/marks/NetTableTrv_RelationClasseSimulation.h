#pragma once
// Stored form of the classes of a simulation (RELATIONCLASSESIMULATION, file ".RCS"):
// both references are required. A deletion command converts nothing, in
// either direction and in both formats.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationClasseSimulation(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentSimulation, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClasseSimulation, 12);

// Grades product below 11: the same layout.
using TypeNetRelationClasseSimulationVLMAvant11_0_0 = TypeNetRelationClasseSimulation;

class TNetRelationClasseSimulation : public TNetXiTrvType<TypeRelationClasseSimulation, TypeNetRelationClasseSimulation, &TypeInfo_TypeNetRelationClasseSimulation> {
  MK_CLASSE(TNetRelationClasseSimulation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationClasseSimulation& ANet, TypeRelationClasseSimulation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationClasseSimulation& AArticle, TypeNetRelationClasseSimulation& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetRelationClasseSimulationVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeRelationClasseSimulation, TypeNetRelationClasseSimulationVLMAvant11_0_0, &TypeInfo_TypeNetRelationClasseSimulation> {
  MK_CLASSE(TNetRelationClasseSimulationVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationClasseSimulationVLMAvant11_0_0& ANet, TypeRelationClasseSimulation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationClasseSimulation {
 public:
  // Stored from 20.0.0.0 in the integrated and the timetable bases, in
  // every version of the others; the grades product below 11 reads its
  // older class.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
