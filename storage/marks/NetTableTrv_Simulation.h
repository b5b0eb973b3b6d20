#pragma once
// Stored form of a teacher's simulations (SIMULATION, file ".SIM"). The
// current record is written field by field; the grades product below 20
// kept the label in a wide short string, below 11 an aligned record with a
// single-byte short string. The teacher is optional. A deletion command
// converts nothing, either way. In a teacher's grade-book base below 11, a
// simulation deleted in the grade book is recorded among the deleted
// articles and still loaded.
// Layouts: storage/marks/format-coefficients-ponderations-simulations.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_Simulation.h"

class TNetBase;

// Current record, 12 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSimulation(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Ecriture)   \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetSimulation, 12);

// The single-byte short string of capacity 15 of the grades product below
// 11 (16 bytes), read as text only.

// Grades product below 11 (read raw), 28 bytes, aligned: 3 bytes of padding
// after SuppressionClient.
#define MK_CHAMPS_TypeNetSimulationVLMAvant11_0_0(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(TypeChaineCourteNAnsi<15>, Libelle, &TypeInfo_ChaineCourteAnsiStockee15, Main) \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                           \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main)                           \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSimulationVLMAvant11_0_0, 28);
// Grades product from 11 to below 20, 34 bytes.
#define MK_CHAMPS_TypeNetSimulationVLMAvantTarvik(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte12, Libelle, &TypeInfo_TypeChaineCourte12, Main) \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSimulationVLMAvantTarvik, 34);

class TNetSimulation : public TNetXiTrvType<TypeSimulation, TypeNetSimulation, &TypeInfo_TypeNetSimulation> {
  MK_CLASSE(TNetSimulation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSimulation& ANet, TypeSimulation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSimulation& AArticle, TypeNetSimulation& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSimulationVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeSimulation, TypeNetSimulationVLMAvantTarvik,
                                                                &TypeInfo_TypeNetSimulationVLMAvantTarvik> {
  MK_CLASSE(TNetSimulationVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSimulationVLMAvantTarvik& ANet, TypeSimulation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSimulationVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeSimulation, TypeNetSimulationVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetSimulationVLMAvant11_0_0> {
  MK_CLASSE(TNetSimulationVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSimulationVLMAvant11_0_0& ANet, TypeSimulation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // Grade-book deletions (see the unit's comment).
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurSimulation {
 public:
  // SIMULATION, stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others: the grades product
  // below 11, then below 20, reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
