#pragma once
// Stored form of RELATIONPROGRESSIONPROFESSEUR (in the base's main file): a teaching progression and a teacher.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationProgressionProfesseur(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)        \
  CHAMP(uint32_t, IdentProgression, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProgressionProfesseur, 12);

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
