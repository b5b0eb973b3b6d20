#pragma once
// Stored form of the links between a class and a subject, with the weight of the subject in the class
// (RELATIONCLASSEMATIERE, in the main file of the base). Every reference is required: a missing article is reported in
// the row's errors and leaves the number 0. Layouts: storage/structure/format-relations-classes-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/structure/TableTrv_RelationClasseMatiere.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationClasseMatiere {
  uint32_t Ident;
  uint32_t IdentClasse;
  uint32_t IdentMatiere;
  uint32_t Poids;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationClasseMatiere) == 16 && offsetof(TypeNetRelationClasseMatiere, IdentClasse) == 4 &&
              offsetof(TypeNetRelationClasseMatiere, IdentMatiere) == 8 &&
              offsetof(TypeNetRelationClasseMatiere, Poids) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationClasseMatiere, MK_CHAMP(TypeNetRelationClasseMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationClasseMatiere, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationClasseMatiere, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationClasseMatiere, Poids, &TypeInfo_Cardinal));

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
