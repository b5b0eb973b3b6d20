#pragma once
// The pupils' class memberships of grades-product bases below 20
// (RELATIONCLASSEELEVEVLMAVANTTARVIK, file ".RCE"). Today's base keeps
// them with the group and class-part memberships: each old row becomes a
// membership created through the memberships' service, unless one with the
// same resource, pupil and end date is there already. In bases below 12 a
// class or pupil that went to the history is brought back first. The
// table has no in-memory table and is never written; the pupils' group
// memberships (NetTableTrv_RelationGroupeEleveVLMAvantTarvik) share the
// creation. Layouts: storage/structure/format-relations-anciennes-vlm.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

class TNetBase;

namespace NetTableTrv_RelationClasseEleveVLMAvantTarvik {

// What an old membership row says.
struct TypeAppartenanceAncienne {
  uint32_t IdentRessource = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};

// Translates the resource (a class or a group, by AGenre) and the pupil,
// both required, and creates the membership when none with that resource,
// pupil and end date exists; the service's errors are swallowed. With
// ARessusciter, a class or pupil that does not translate is brought back
// from the history (the "SeparationClasseHistoriqueVLM" and
// "SeparationEleveHistoriqueVLM" converters tell where it went): recreated
// under its stored ident in its table, its history row removed; when that
// cannot be done the record is refused (EExceptionDeserialisationArticle
// "RelationClasseEleve référençant une classe invalide -> création article
// annulée", or "... un élève invalide ...").
void CreerAppartenance(TNetXiTrv* ANetXi, TypeGenreRessource AGenre, const TypeAppartenanceAncienne& AAncienne,
                       bool ARessusciter, IPtr<IResultat>& AErreur);

}  // namespace NetTableTrv_RelationClasseEleveVLMAvantTarvik

// The grades product below 11, an aligned record of 32 bytes read raw.
#define MK_CHAMPS_TypeNetRelationClasseEleveVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint8_t[4], Bourrage, &TypeInfo_Octets4, Aucune)          \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)          \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClasseEleveVLMAvant11_0_0, 32);
// The grades product from 12 to below 20, 28 bytes.
#define MK_CHAMPS_TypeNetRelationClasseEleveVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)           \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)          \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClasseEleveVLMAvantTarvik, 28);
// The grades product from 11 to below 12: the same 28 bytes.
#define MK_CHAMPS_TypeNetRelationClasseEleveVLMAvant12_0_0(CHAMP) \
  MK_CHAMPS_TypeNetRelationClasseEleveVLMAvantTarvik(CHAMP)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClasseEleveVLMAvant12_0_0, 28);

// Below 11 and below 12: classes and pupils are brought back from the
// history. The scratch row is never inserted.
class TNetRelationClasseEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationRessourceEleve, TypeNetRelationClasseEleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationClasseEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationClasseEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationClasseEleveVLMAvant11_0_0& ANet, TypeRelationRessourceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetRelationClasseEleveVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeRelationRessourceEleve, TypeNetRelationClasseEleveVLMAvant12_0_0,
                                 &TypeInfo_TypeNetRelationClasseEleveVLMAvant12_0_0> {
  MK_CLASSE(TNetRelationClasseEleveVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationClasseEleveVLMAvant12_0_0& ANet, TypeRelationRessourceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// From 12: reference errors are reported and the service is called with 0.
class TNetRelationClasseEleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationRessourceEleve, TypeNetRelationClasseEleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationClasseEleveVLMAvantTarvik> {
  MK_CLASSE(TNetRelationClasseEleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationClasseEleveVLMAvantTarvik& ANet, TypeRelationRessourceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationClasseEleveVLMAvantTarvik {
 public:
  // The grades product below 11, below 12 and below 20; nothing otherwise.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
