#pragma once
// Stored form of RELATIONPROGRESSIONPROFESSEUR (in the base's main file): a teaching progression and a teacher.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationProgressionProfesseur {
  uint32_t Ident;
  uint32_t IdentProgression;
  uint32_t IdentProfesseur;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProgressionProfesseur) == 12 &&
              offsetof(TypeNetRelationProgressionProfesseur, IdentProgression) == 4 &&
              offsetof(TypeNetRelationProgressionProfesseur, IdentProfesseur) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationProgressionProfesseur,
                   MK_CHAMP(TypeNetRelationProgressionProfesseur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProgressionProfesseur, IdentProgression, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProgressionProfesseur, IdentProfesseur, &TypeInfo_Cardinal));

class TNetRelationProgressionProfesseur
    : public TNetXiTrvType<TypeRelationProgressionProfesseur, TypeNetRelationProgressionProfesseur,
                           &TypeInfo_TypeNetRelationProgressionProfesseur> {
  MK_CLASSE(TNetRelationProgressionProfesseur);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProgressionProfesseur& ANet, TypeRelationProgressionProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProgressionProfesseur& AArticle, TypeNetRelationProgressionProfesseur& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationProgressionProfesseur {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
