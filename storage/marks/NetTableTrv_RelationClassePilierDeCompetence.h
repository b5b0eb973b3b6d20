#pragma once
// Stored form of the pillars that a class works on, at which level
// (RELATIONCLASSEPILIERDECOMPETENCE, file ".RCI"); the class, the pillar and
// the level are required references. Grades bases below 12 stored an old
// pillar, which stands for a pillar at a level (the map "PiliersAvantVlm12"
// filled by the pillars' reader): the levels' default rows are put in place
// before these links are read, a link to a class that no longer exists is
// dropped with a report, and a second link to the same class, pillar and
// level is dropped silently. Once a base below 21 is read, every class linked
// with the mathematics pillar at level P2 is also linked with the pillar CSCT
// at that level. Layouts: storage/lesson-book/format-relations-elements-cdt.md. Main
// thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/common/ChampsStockes.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"

class TBaseXiTrv;
class TNetBase;

#define MK_CHAMPS_TypeNetRelationClassePilierDeCompetence(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClassePilierDeCompetence, 16);
// Grades bases below 11 and below 12: the pillar is an old pillar's ident.
#define MK_CHAMPS_TypeNetRelationClassePilierDeCompetenceVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClassePilierDeCompetenceVLMAvant11_0_0, 12);
#define MK_CHAMPS_TypeNetRelationClassePilierDeCompetenceVLMAvant12_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClassePilierDeCompetenceVLMAvant12_0_0, 12);

class TNetRelationClassePilierDeCompetence
    : public TNetXiTrvType<TypeRelationClassePilierDeCompetence, TypeNetRelationClassePilierDeCompetence,
                           &TypeInfo_TypeNetRelationClassePilierDeCompetence> {
  MK_CLASSE(TNetRelationClassePilierDeCompetence);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationClassePilierDeCompetence& ANet,
                          TypeRelationClassePilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationClassePilierDeCompetence& AArticle,
                        TypeNetRelationClassePilierDeCompetence& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetRelationClassePilierDeCompetenceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationClassePilierDeCompetence,
                                 TypeNetRelationClassePilierDeCompetenceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationClassePilierDeCompetenceVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationClassePilierDeCompetenceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetRelationClassePilierDeCompetenceVLMAvant11_0_0& ANet,
                          TypeRelationClassePilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetRelationClassePilierDeCompetenceVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeRelationClassePilierDeCompetence,
                                 TypeNetRelationClassePilierDeCompetenceVLMAvant12_0_0,
                                 &TypeInfo_TypeNetRelationClassePilierDeCompetenceVLMAvant12_0_0> {
  MK_CLASSE(TNetRelationClassePilierDeCompetenceVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetRelationClassePilierDeCompetenceVLMAvant12_0_0& ANet,
                          TypeRelationClassePilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Once a base below 21 is read: every class linked with the pillar "MATH"
// at level "P2" gets a link with the pillar "CSCT" at that level, through
// the links' service; each failure is swallowed (the read goes on). Owned by
// the base's converter dictionary.
class TConvertisseurRelationClassePilierDeCompetenceAvant21 : public TObjetInterfacable,
                                                              public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurRelationClassePilierDeCompetenceAvant21);

 public:
  // Its name in the base's converter dictionary.
  static constexpr const char16_t* cNom = u"RelClassePilierAvant21";

  explicit TConvertisseurRelationClassePilierDeCompetenceAvant21(TBaseXiTrv* ABaseXi);
  void TraiterPostLecture() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;  // not owned
};

class TInstanciateurRelationClassePilierDeCompetence {
 public:
  // ".RCI", stored from 20.0.0.0 in the integrated base and the timetable
  // product, in every version of the grades product (below 11 and below 12
  // its old forms); a base below 21 gets the converter
  // "RelClassePilierAvant21".
  static TNetXi* Instancier(TNetBase* ANetBase);
};
