#pragma once
// Stored form of the pupils' ECTS credits (ECTSELEVE, always in the base's
// main file): pupil, grading period of a service, number of credits; from
// 21.0.0.0 in every product. Layouts:
// storage/school-life/format-dispenses-dossiers-medicaux-ects.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/marks/TableTrv_ECTSEleve.h"

class TNetBase;

#pragma pack(push, 1)
// 16 bytes.
struct TypeNetECTSEleve {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentRelationPeriodeNotationService;
  int32_t NbECTS;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetECTSEleve) == 16 && offsetof(TypeNetECTSEleve, NbECTS) == 12);
MK_TYPEINFO_RECORD(TypeNetECTSEleve, MK_CHAMP(TypeNetECTSEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetECTSEleve, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetECTSEleve, IdentRelationPeriodeNotationService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetECTSEleve, NbECTS, &TypeInfo_Integer));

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
