#pragma once
// Stored form of the links between a class and a subject, with the weight of the subject in the class
// (RELATIONCLASSEMATIERE, in the main file of the base). Every reference is required: a missing article is reported in
// the row's errors and leaves the number 0. Layouts: storage/structure/format-relations-classes-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/structure/TableTrv_RelationClasseMatiere.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationClasseMatiere(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)    \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, Poids, &TypeInfo_Cardinal, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClasseMatiere, 16);

class TNetRelationClasseMatiere : public TNetXiTrvType<TypeRelationClasseMatiere, TypeNetRelationClasseMatiere,
                                                       &TypeInfo_TypeNetRelationClasseMatiere> {
  MK_CLASSE(TNetRelationClasseMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationClasseMatiere& ANet, TypeRelationClasseMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationClasseMatiere& AArticle, TypeNetRelationClasseMatiere& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationClasseMatiere {
 public:
  // Chooses the format by product kind and version and registers it in the
  // main file.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
