#pragma once
// Stored form of the teachers who follow an internship
// (RELATIONSTAGEPROFESSEUR, file ".033"): an internship, a teacher, his rank
// among the internship's teachers and his appreciation. Bases below 21 kept
// the two references only. Layouts:
// storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"

class TNetBase;

// Current record, 20 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetRelationStageProfesseur(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)        \
  CHAMP(uint32_t, IdentStage, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)  \
  CHAMP(int32_t, OrdreHierarchique, &TypeInfo_Integer, Copie) \
  CHAMP(Chaine, Appreciation, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationStageProfesseur, 20);

// Bases below 21, 12 bytes.
#define MK_CHAMPS_TypeNetRelationStageProfesseurVLMAvant21_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentStage, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationStageProfesseurVLMAvant21_0_0, 12);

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
