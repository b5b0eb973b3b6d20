#pragma once
// Stored form of the inspectors' disciplines (RELATIONINSPECTEURDISCIPLINE,
// file ".RAD"): an inspector and a discipline, both required; a missing
// target is reported and the row is kept.
//
// The grades product below 12 linked its old staff members (table AGENT)
// to disciplines: their idents first go through the translator
// "AgentVlmEnInspecteurPedagogique" (the inspector each old staff member
// became, filled while AGENT is read), so AGENT must be read before.
// Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationInspecteurDiscipline(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentInspecteur, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationInspecteurDiscipline, 12);
#define MK_CHAMPS_TypeNetRelationAgentDisciplineVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentAgent, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationAgentDisciplineVLMAvant11_0_0, 12);

// Grades product from 11 to below 12: the current layout, old staff idents.
using TypeNetRelationInspecteurDisciplineVLMAvant12_0_0 = TypeNetRelationInspecteurDiscipline;

class TNetRelationInspecteurDiscipline
    : public TNetXiTrvType<TypeRelationInspecteurDiscipline, TypeNetRelationInspecteurDiscipline,
                           &TypeInfo_TypeNetRelationInspecteurDiscipline> {
  MK_CLASSE(TNetRelationInspecteurDiscipline);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationInspecteurDiscipline& ANet, TypeRelationInspecteurDiscipline& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationInspecteurDiscipline& AArticle, TypeNetRelationInspecteurDiscipline& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationInspecteurDisciplineVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeRelationInspecteurDiscipline, TypeNetRelationInspecteurDisciplineVLMAvant12_0_0,
                                 &TypeInfo_TypeNetRelationInspecteurDiscipline> {
  MK_CLASSE(TNetRelationInspecteurDisciplineVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationInspecteurDisciplineVLMAvant12_0_0& ANet,
                          TypeRelationInspecteurDiscipline& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetRelationAgentDisciplineVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationInspecteurDiscipline, TypeNetRelationAgentDisciplineVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationAgentDisciplineVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationAgentDisciplineVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationAgentDisciplineVLMAvant11_0_0& ANet,
                          TypeRelationInspecteurDiscipline& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationInspecteurDiscipline {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the grades product, which reads its older classes
  // below 11 and 12.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
