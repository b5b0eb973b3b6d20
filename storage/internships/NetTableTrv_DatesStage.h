#pragma once
// Stored form of the date spans of the internships (DATESSTAGE, in
// the base's main file from 20.0.0.0 in every product): the internship, the
// first and the last day. Layout: storage/meetings/format-cours-disponibilites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/internships/TableTrv_DatesStage.h"

class TNetBase;

#pragma pack(push, 1)
// 24 bytes.
struct TypeNetDatesStage {
  uint32_t Ident;
  uint32_t IdentStage;
  TDateTime DateDebut;
  TDateTime DateFin;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDatesStage) == 24 && offsetof(TypeNetDatesStage, DateDebut) == 8 &&
              offsetof(TypeNetDatesStage, DateFin) == 16);
MK_TYPEINFO_RECORD(TypeNetDatesStage, MK_CHAMP(TypeNetDatesStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDatesStage, IdentStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDatesStage, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDatesStage, DateFin, &TypeInfo_TDateTime));

// The internship is required both ways.
class TNetDatesStage : public TNetXiTrvType<TypeDatesStage, TypeNetDatesStage, &TypeInfo_TypeNetDatesStage> {
  MK_CLASSE(TNetDatesStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDatesStage& ANet, TypeDatesStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDatesStage& AArticle, TypeNetDatesStage& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurDatesStage {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
