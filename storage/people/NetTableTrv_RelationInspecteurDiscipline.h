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
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationInspecteurDiscipline {
  uint32_t Ident;
  uint32_t IdentInspecteur;
  uint32_t IdentDiscipline;
};
struct TypeNetRelationAgentDisciplineVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentAgent;
  uint32_t IdentDiscipline;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationInspecteurDiscipline) == 12 &&
              offsetof(TypeNetRelationInspecteurDiscipline, IdentInspecteur) == 4 &&
              offsetof(TypeNetRelationInspecteurDiscipline, IdentDiscipline) == 8);
static_assert(sizeof(TypeNetRelationAgentDisciplineVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetRelationAgentDisciplineVLMAvant11_0_0, IdentAgent) == 4 &&
              offsetof(TypeNetRelationAgentDisciplineVLMAvant11_0_0, IdentDiscipline) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationInspecteurDiscipline,
                   MK_CHAMP(TypeNetRelationInspecteurDiscipline, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationInspecteurDiscipline, IdentInspecteur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationInspecteurDiscipline, IdentDiscipline, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationAgentDisciplineVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationAgentDisciplineVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationAgentDisciplineVLMAvant11_0_0, IdentAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationAgentDisciplineVLMAvant11_0_0, IdentDiscipline, &TypeInfo_Cardinal));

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
