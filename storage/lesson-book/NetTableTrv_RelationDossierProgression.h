#pragma once
// Stored form of the links between a parent and a child folder of a progression, with an order
// (RELATIONDOSSIERPROGRESSION, in the main file of the base). Every reference is required: a missing article is
// reported in the row's errors and leaves the number 0. Layouts: storage/structure/format-relations-classes-dossiers.md. Main
// thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationDossierProgression(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)     \
  CHAMP(uint32_t, IdentPere, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentFils, &TypeInfo_Cardinal, Main)     \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDossierProgression, 16);

class TNetRelationDossierProgression
    : public TNetXiTrvType<TypeRelationDossierProgression, TypeNetRelationDossierProgression,
                           &TypeInfo_TypeNetRelationDossierProgression> {
  MK_CLASSE(TNetRelationDossierProgression);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationDossierProgression& ANet, TypeRelationDossierProgression& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationDossierProgression& AArticle, TypeNetRelationDossierProgression& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationDossierProgression {
 public:
  // Chooses the format by product kind and version and registers it in the
  // main file.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
