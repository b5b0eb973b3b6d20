#pragma once
// Stored form of the links between a class and a parents' meeting session (RELATIONCLASSESESSIONRENCONTRE, in the main
// file of the base). Every reference is required: a missing article is reported in the row's errors and leaves the
// number 0. Layouts: storage/structure/format-relations-classes-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationClasseSessionRencontre {
  uint32_t Ident;
  uint32_t IdentClasse;
  uint32_t IdentSession;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationClasseSessionRencontre) == 12 &&
              offsetof(TypeNetRelationClasseSessionRencontre, IdentClasse) == 4 &&
              offsetof(TypeNetRelationClasseSessionRencontre, IdentSession) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationClasseSessionRencontre,
                   MK_CHAMP(TypeNetRelationClasseSessionRencontre, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationClasseSessionRencontre, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationClasseSessionRencontre, IdentSession, &TypeInfo_Cardinal));

class TNetRelationClasseSessionRencontre
    : public TNetXiTrvType<TypeRelationClasseSessionRencontre, TypeNetRelationClasseSessionRencontre,
                           &TypeInfo_TypeNetRelationClasseSessionRencontre> {
  MK_CLASSE(TNetRelationClasseSessionRencontre);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationClasseSessionRencontre& ANet,
                          TypeRelationClasseSessionRencontre& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationClasseSessionRencontre& AArticle, TypeNetRelationClasseSessionRencontre& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationClasseSessionRencontre {
 public:
  // Chooses the format by product kind and version and registers it in the
  // main file.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
