#pragma once
// Stored form of the pupils' ECTS credits (ECTSELEVE, always in the base's
// main file): pupil, grading period of a service, number of credits; from
// 21.0.0.0 in every product. Layouts:
// storage/school-life/format-dispenses-dossiers-medicaux-ects.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/marks/TableTrv_ECTSEleve.h"

class TNetBase;

// 16 bytes.
#define MK_CHAMPS_TypeNetECTSEleve(CHAMP)                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                              \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentRelationPeriodeNotationService, &TypeInfo_Cardinal, Main) \
  CHAMP(int32_t, NbECTS, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetECTSEleve, 16);

// The pupil and the period of the service required.
class TNetECTSEleve : public TNetXiTrvType<TypeECTSEleve, TypeNetECTSEleve, &TypeInfo_TypeNetECTSEleve> {
  MK_CLASSE(TNetECTSEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetECTSEleve& ANet, TypeECTSEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeECTSEleve& AArticle, TypeNetECTSEleve& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurECTSEleve {
 public:
  // ECTSELEVE in the single file, from 21.0.0.0 whatever the product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
