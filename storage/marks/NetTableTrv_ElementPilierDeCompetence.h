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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"

class TNetBase;

// 25 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetElementPilierDeCompetence(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)             \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                    \
  CHAMP(Chaine, CodeReference, &TypeInfo_String, Copie)              \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                    \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetElementPilierDeCompetence, 25);

// The timetable product below 20: 20 bytes as stored.
#define MK_CHAMPS_TypeNetElementPilierDeCompetenceQELAvant20_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)    \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Main)                        \
  CHAMP(Chaine, CodeReference, &TypeInfo_String, Main)                  \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetElementPilierDeCompetenceQELAvant20_0_0, 20);

// The grades product 11: 38 bytes read raw.
#define MK_CHAMPS_TypeNetElementPilierDeCompetenceVLMAvant12_0_0(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main) /* an old pillar */ \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Main)                                         \
  CHAMP(TypeChaineCourte10, CodeReference, &TypeInfo_TypeChaineCourte10, Main)           \
  CHAMP(uint32_t, IdentLibelle, &TypeInfo_Cardinal, Main) /* a row of the old texts table */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetElementPilierDeCompetenceVLMAvant12_0_0, 38);
// The grades product below 11: 28 bytes read raw; CodeReference is a length
// byte and up to 11 characters of code page 1252.
#define MK_CHAMPS_TypeNetElementPilierDeCompetenceVLMAvant11_0_0(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main) /* an old pillar */ \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Main)                                         \
  CHAMP(uint8_t[12], CodeReference, &TypeInfo_Octets12, Main)                            \
  CHAMP(uint32_t, IdentLibelle, &TypeInfo_Cardinal, Main) /* a row of the old texts table */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetElementPilierDeCompetenceVLMAvant11_0_0, 28);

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
