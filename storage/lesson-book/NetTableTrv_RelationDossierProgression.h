#pragma once
// Stored form of the links between a parent and a child folder of a progression, with an order
// (RELATIONDOSSIERPROGRESSION, in the main file of the base). Every reference is required: a missing article is
// reported in the row's errors and leaves the number 0. Layouts: storage/structure/format-relations-classes-dossiers.md. Main
// thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationDossierProgression {
  uint32_t Ident;
  uint32_t IdentPere;
  uint32_t IdentFils;
  int32_t Ordre;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationDossierProgression) == 16 &&
              offsetof(TypeNetRelationDossierProgression, IdentPere) == 4 &&
              offsetof(TypeNetRelationDossierProgression, IdentFils) == 8 &&
              offsetof(TypeNetRelationDossierProgression, Ordre) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationDossierProgression,
                   MK_CHAMP(TypeNetRelationDossierProgression, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierProgression, IdentPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierProgression, IdentFils, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierProgression, Ordre, &TypeInfo_Integer));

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
