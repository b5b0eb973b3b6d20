#pragma once
// Stored form of the precisions entered on a resource of a course
// (SAISIEPRECISION, in the base's main file only): one packed record of 553
// bytes, the group name in a wide short string; the timetable product below
// 20 stores the same record (read only). Reading requires the course
// resource, subject, alternation and weighting; writing takes the last
// three (and the imposed partition) straight from their tables, 0 for a
// missing row.
// Layouts and examples: storage/people/format-precisions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Domaine.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"

class TNetBase;

#pragma pack(push, 1)
#define MK_CHAMPS_TypeNetSaisiePrecision(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(uint32_t, IdentRelationCoursRessource, &TypeInfo_Cardinal, Main) \
  CHAMP(int32_t, IndiceGroupePrecision, &TypeInfo_Integer, Copie)        \
  CHAMP(uint8_t, FormePrecision, &TypeInfo_Byte, Main)                   \
  CHAMP(uint32_t, IdentPartitionImposee, &TypeInfo_Cardinal, Main)       \
  CHAMP(int32_t, PartitionPredefinie, &TypeInfo_Integer, Copie)          \
  CHAMP(uint32_t, IdentMatierePrecisee, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentAlternancePrecisee, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentPonderationPrecisee, &TypeInfo_Cardinal, Main)    \
  CHAMP(TypeDomaine, DomainePrecise, &TypeInfo_TypeDomaine, Copie)       \
  CHAMP(TypeChaineCourte255, NomGroupePrecise, &TypeInfo_TypeChaineCourte255, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSaisiePrecision, 553);
// Timetable product below 20: the same record.
#define MK_CHAMPS_TypeNetSaisiePrecisionQELAvantTarvik(CHAMP) MK_CHAMPS_TypeNetSaisiePrecision(CHAMP)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSaisiePrecisionQELAvantTarvik, 553);
#pragma pack(pop)

// An unknown form is reported and read as fpRessourcePrimaire.
class TNetSaisiePrecision
    : public TNetXiTrvType<TypeSaisiePrecision, TypeNetSaisiePrecision, &TypeInfo_TypeNetSaisiePrecision> {
  MK_CLASSE(TNetSaisiePrecision);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSaisiePrecision& ANet, TypeSaisiePrecision& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // The group name is stored cut to 255 characters.
  void ConvertirVersNet(const TypeSaisiePrecision& AArticle, TypeNetSaisiePrecision& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSaisiePrecisionQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSaisiePrecision, TypeNetSaisiePrecisionQELAvantTarvik,
                                 &TypeInfo_TypeNetSaisiePrecisionQELAvantTarvik> {
  MK_CLASSE(TNetSaisiePrecisionQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSaisiePrecisionQELAvantTarvik& ANet, TypeSaisiePrecision& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSaisiePrecision {
 public:
  // Registered in the base's main file, stored from 20.0.0.0 in the
  // integrated base and the grades product, in every version of the others;
  // the timetable product below 20 reads the read-only class.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
