#pragma once
// The pupils' group memberships of grades-product bases below 20
// (RELATIONGROUPEELEVEVLMAVANTTARVIK, file ".RGE"): each old row becomes a
// group membership created through the memberships' service, unless one
// with the same group, pupil and end date is there already (the creation
// is the class memberships', NetTableTrv_RelationClasseEleveVLMAvantTarvik;
// nothing comes back from the history here). No in-memory table; never
// written. Layouts: storage/structure/format-relations-anciennes-vlm.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

class TNetBase;

// The grades product below 11, an aligned record of 32 bytes read raw.
#define MK_CHAMPS_TypeNetRelationGroupeEleveVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint8_t[4], Bourrage, &TypeInfo_Octets4, Aucune)          \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)          \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationGroupeEleveVLMAvant11_0_0, 32);
// The grades product from 11 to below 20, 28 bytes.
#define MK_CHAMPS_TypeNetRelationGroupeEleveVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)           \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)          \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationGroupeEleveVLMAvantTarvik, 28);

// Group and pupil required (reported, 0 when missing); the scratch row is
// never inserted.
class TNetRelationGroupeEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationRessourceEleve, TypeNetRelationGroupeEleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationGroupeEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationGroupeEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationGroupeEleveVLMAvant11_0_0& ANet, TypeRelationRessourceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetRelationGroupeEleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationRessourceEleve, TypeNetRelationGroupeEleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationGroupeEleveVLMAvantTarvik> {
  MK_CLASSE(TNetRelationGroupeEleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationGroupeEleveVLMAvantTarvik& ANet, TypeRelationRessourceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationGroupeEleveVLMAvantTarvik {
 public:
  // The grades product below 11 and below 20; nothing otherwise.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
