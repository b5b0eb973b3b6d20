#pragma once
// Stored form of the teachers who follow an internship
// (RELATIONSTAGEPROFESSEUR, file ".033"): an internship, a teacher, his rank
// among the internship's teachers and his appreciation. Bases below 21 kept
// the two references only. Layouts:
// storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"

class TNetBase;

// Current record, 20 bytes as stored (the text counts 4).
struct TypeNetRelationStageProfesseur {
  uint32_t Ident;
  uint32_t IdentStage;
  uint32_t IdentProfesseur;
  int32_t OrdreHierarchique;
  Chaine Appreciation;
};
MK_TYPEINFO_RECORD(TypeNetRelationStageProfesseur, MK_CHAMP(TypeNetRelationStageProfesseur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageProfesseur, IdentStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageProfesseur, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageProfesseur, OrdreHierarchique, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetRelationStageProfesseur, Appreciation, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationStageProfesseur) == 20);

#pragma pack(push, 1)
// Bases below 21, 12 bytes.
struct TypeNetRelationStageProfesseurVLMAvant21_0_0 {
  uint32_t Ident;
  uint32_t IdentStage;
  uint32_t IdentProfesseur;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationStageProfesseurVLMAvant21_0_0) == 12 &&
              offsetof(TypeNetRelationStageProfesseurVLMAvant21_0_0, IdentProfesseur) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationStageProfesseurVLMAvant21_0_0,
                   MK_CHAMP(TypeNetRelationStageProfesseurVLMAvant21_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageProfesseurVLMAvant21_0_0, IdentStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageProfesseurVLMAvant21_0_0, IdentProfesseur, &TypeInfo_Cardinal));

// Internship and teacher required; rank and appreciation copied.
class TNetRelationStageProfesseur : public TNetXiTrvType<TypeRelationStageProfesseur, TypeNetRelationStageProfesseur,
                                                         &TypeInfo_TypeNetRelationStageProfesseur> {
  MK_CLASSE(TNetRelationStageProfesseur);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationStageProfesseur& ANet, TypeRelationStageProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationStageProfesseur& AArticle, TypeNetRelationStageProfesseur& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The same references; rank 0 and no appreciation.
class TNetRelationStageProfesseurVLMAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeRelationStageProfesseur, TypeNetRelationStageProfesseurVLMAvant21_0_0,
                                 &TypeInfo_TypeNetRelationStageProfesseurVLMAvant21_0_0> {
  MK_CLASSE(TNetRelationStageProfesseurVLMAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationStageProfesseurVLMAvant21_0_0& ANet,
                          TypeRelationStageProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationStageProfesseur {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
