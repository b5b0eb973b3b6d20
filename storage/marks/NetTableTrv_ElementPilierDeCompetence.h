#pragma once
// Stored form of the elements of the competence pillars
// (ELEMENTPILIERDECOMPETENCE, file ".EPL"). The current record stores the
// level and the pillar by ident, both required. The timetable product below
// 20 kept no level: its elements read with level 0, as coming from the
// reference file. The grades product below 12 numbered its pillars the old
// way: the translator "PiliersAvantVlm12" (filled by the pillars' reader)
// gives the pillar and the level that replace each old pillar, and the
// label is a row of the old texts table.
// Layouts and examples: storage/marks/format-evaluations-competences.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"

class TNetBase;

// 25 bytes as stored (each text counts 4).
struct TypeNetElementPilierDeCompetence {
  uint32_t Ident;
  uint32_t IdentPilierDeCompetence;
  uint32_t IdentPalier;
  int32_t Ordre;
  Chaine CodeReference;
  Chaine Libelle;
  Boolean DepuisXML;
};
MK_TYPEINFO_RECORD(TypeNetElementPilierDeCompetence,
                   MK_CHAMP(TypeNetElementPilierDeCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetElementPilierDeCompetence, IdentPilierDeCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetElementPilierDeCompetence, IdentPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetElementPilierDeCompetence, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetElementPilierDeCompetence, CodeReference, &TypeInfo_String),
                   MK_CHAMP(TypeNetElementPilierDeCompetence, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetElementPilierDeCompetence, DepuisXML, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetElementPilierDeCompetence) == 25);

// The timetable product below 20: 20 bytes as stored.
struct TypeNetElementPilierDeCompetenceQELAvant20_0_0 {
  uint32_t Ident;
  uint32_t IdentPilierDeCompetence;
  int32_t Ordre;
  Chaine CodeReference;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetElementPilierDeCompetenceQELAvant20_0_0,
                   MK_CHAMP(TypeNetElementPilierDeCompetenceQELAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceQELAvant20_0_0, IdentPilierDeCompetence,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceQELAvant20_0_0, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceQELAvant20_0_0, CodeReference, &TypeInfo_String),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceQELAvant20_0_0, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetElementPilierDeCompetenceQELAvant20_0_0) == 20);

#pragma pack(push, 1)
// The grades product 11: 38 bytes read raw.
struct TypeNetElementPilierDeCompetenceVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentPilierDeCompetence;  // an old pillar
  int32_t Ordre;
  TypeChaineCourte10 CodeReference;
  uint32_t IdentLibelle;  // a row of the old texts table
};
// The grades product below 11: 28 bytes read raw; CodeReference is a length
// byte and up to 11 characters of code page 1252.
struct TypeNetElementPilierDeCompetenceVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentPilierDeCompetence;  // an old pillar
  int32_t Ordre;
  uint8_t CodeReference[12];
  uint32_t IdentLibelle;  // a row of the old texts table
};
#pragma pack(pop)
static_assert(sizeof(TypeNetElementPilierDeCompetenceVLMAvant12_0_0) == 38 &&
              offsetof(TypeNetElementPilierDeCompetenceVLMAvant12_0_0, CodeReference) == 12 &&
              offsetof(TypeNetElementPilierDeCompetenceVLMAvant12_0_0, IdentLibelle) == 34);
static_assert(sizeof(TypeNetElementPilierDeCompetenceVLMAvant11_0_0) == 28 &&
              offsetof(TypeNetElementPilierDeCompetenceVLMAvant11_0_0, CodeReference) == 12 &&
              offsetof(TypeNetElementPilierDeCompetenceVLMAvant11_0_0, IdentLibelle) == 24);
MK_TYPEINFO_RECORD(TypeNetElementPilierDeCompetenceVLMAvant12_0_0,
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant12_0_0, IdentPilierDeCompetence,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant12_0_0, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant12_0_0, CodeReference,
                            &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant12_0_0, IdentLibelle, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetElementPilierDeCompetenceVLMAvant11_0_0,
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant11_0_0, IdentPilierDeCompetence,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant11_0_0, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant11_0_0, CodeReference,
                            &TypeInfo_Octets12),
                   MK_CHAMP(TypeNetElementPilierDeCompetenceVLMAvant11_0_0, IdentLibelle, &TypeInfo_Cardinal));

class TNetElementPilierDeCompetence
    : public TNetXiTrvType<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence,
                           &TypeInfo_TypeNetElementPilierDeCompetence> {
  MK_CLASSE(TNetElementPilierDeCompetence);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetElementPilierDeCompetence& ANet, TypeElementPilierDeCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeElementPilierDeCompetence& AArticle, TypeNetElementPilierDeCompetence& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Read only: the level keeps the new row's value, DepuisXML is set.
class TNetElementPilierDeCompetenceQELAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetenceQELAvant20_0_0,
                                 &TypeInfo_TypeNetElementPilierDeCompetenceQELAvant20_0_0> {
  MK_CLASSE(TNetElementPilierDeCompetenceQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetElementPilierDeCompetenceQELAvant20_0_0& ANet,
                          TypeElementPilierDeCompetence& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Read only. The old pillar gives the new pillar and level through the
// translator "PiliersAvantVlm12" (both required: an old pillar the
// translator does not know, or a base without the translator, reports the
// missing references and leaves them 0); the label is the old text of
// IdentLibelle (empty when none); DepuisXML is set. A code longer than its
// capacity is refused by the short-string reader.
class TNetElementPilierDeCompetenceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetenceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetElementPilierDeCompetenceVLMAvant11_0_0> {
  MK_CLASSE(TNetElementPilierDeCompetenceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetElementPilierDeCompetenceVLMAvant11_0_0& ANet,
                          TypeElementPilierDeCompetence& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 11; besides, the order is made unique among the elements already
// read of the same pillar and level: lowered by 1 while it is taken.
class TNetElementPilierDeCompetenceVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetenceVLMAvant12_0_0,
                                 &TypeInfo_TypeNetElementPilierDeCompetenceVLMAvant12_0_0> {
  MK_CLASSE(TNetElementPilierDeCompetenceVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetElementPilierDeCompetenceVLMAvant12_0_0& ANet,
                          TypeElementPilierDeCompetence& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurElementPilierDeCompetence {
 public:
  // ELEMENTPILIERDECOMPETENCE, file ".EPL", stored from 20.0.0.0 in the
  // integrated base, 16.0.0.0 in the timetable product, 10.0.0.0 in the
  // grades product and in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
