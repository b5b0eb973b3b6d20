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
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

class TNetBase;

#pragma pack(push, 1)
// The grades product below 11, an aligned record of 32 bytes read raw.
struct TypeNetRelationGroupeEleveVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentGroupe;
  uint32_t IdentEleve;
  uint8_t Bourrage[4];
  TDateTime DateDebut;
  TDateTime DateFin;
};
// The grades product from 11 to below 20, 28 bytes.
struct TypeNetRelationGroupeEleveVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentGroupe;
  uint32_t IdentEleve;
  TDateTime DateDebut;
  TDateTime DateFin;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationGroupeEleveVLMAvant11_0_0) == 32 &&
              offsetof(TypeNetRelationGroupeEleveVLMAvant11_0_0, IdentEleve) == 8 &&
              offsetof(TypeNetRelationGroupeEleveVLMAvant11_0_0, DateDebut) == 16 &&
              offsetof(TypeNetRelationGroupeEleveVLMAvant11_0_0, DateFin) == 24);
static_assert(sizeof(TypeNetRelationGroupeEleveVLMAvantTarvik) == 28 &&
              offsetof(TypeNetRelationGroupeEleveVLMAvantTarvik, DateDebut) == 12 &&
              offsetof(TypeNetRelationGroupeEleveVLMAvantTarvik, DateFin) == 20);
MK_TYPEINFO_RECORD(TypeNetRelationGroupeEleveVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvant11_0_0, IdentGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvant11_0_0, Bourrage, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvant11_0_0, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvant11_0_0, DateFin, &TypeInfo_TDateTime));
MK_TYPEINFO_RECORD(TypeNetRelationGroupeEleveVLMAvantTarvik,
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvantTarvik, IdentGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvantTarvik, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationGroupeEleveVLMAvantTarvik, DateFin, &TypeInfo_TDateTime));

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
