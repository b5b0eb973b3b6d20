#pragma once
// Stored form of RELATIONPROFMATIERE (in the base's main file): a teacher and a subject he teaches.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationProfMatiere {
  uint32_t Ident;
  uint32_t IdentProf;
  uint32_t IdentMatiere;
  Boolean MatierePrincipale;
  Boolean CreationManuelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProfMatiere) == 14 && offsetof(TypeNetRelationProfMatiere, IdentProf) == 4 &&
              offsetof(TypeNetRelationProfMatiere, IdentMatiere) == 8 &&
              offsetof(TypeNetRelationProfMatiere, MatierePrincipale) == 12 &&
              offsetof(TypeNetRelationProfMatiere, CreationManuelle) == 13);
MK_TYPEINFO_RECORD(TypeNetRelationProfMatiere, MK_CHAMP(TypeNetRelationProfMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMatiere, IdentProf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMatiere, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMatiere, MatierePrincipale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationProfMatiere, CreationManuelle, &TypeInfo_Boolean));

class TNetRelationProfMatiere
    : public TNetXiTrvType<TypeRelationProfMatiere, TypeNetRelationProfMatiere, &TypeInfo_TypeNetRelationProfMatiere> {
  MK_CLASSE(TNetRelationProfMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfMatiere& ANet, TypeRelationProfMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfMatiere& AArticle, TypeNetRelationProfMatiere& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationProfMatiere {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
