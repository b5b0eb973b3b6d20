#pragma once
// Stored form of RELATIONPROFNIVEAU (in the base's main file): a teacher and a level he may teach; the number of
// classes and the duration of the level are worked out in memory and not stored. Every reference is required: a missing
// target is reported and the row is kept. Layouts and examples: storage/people/format-relations-personnels.md. Main thread
// only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationProfNiveau {
  uint32_t Ident;
  uint32_t IdentProf;
  uint32_t IdentNiveau;
  uint32_t Ordre;
  uint32_t NombreMaxClasses;
  Boolean CreationManuelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProfNiveau) == 21 && offsetof(TypeNetRelationProfNiveau, IdentProf) == 4 &&
              offsetof(TypeNetRelationProfNiveau, IdentNiveau) == 8 &&
              offsetof(TypeNetRelationProfNiveau, Ordre) == 12 &&
              offsetof(TypeNetRelationProfNiveau, NombreMaxClasses) == 16 &&
              offsetof(TypeNetRelationProfNiveau, CreationManuelle) == 20);
MK_TYPEINFO_RECORD(TypeNetRelationProfNiveau, MK_CHAMP(TypeNetRelationProfNiveau, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfNiveau, IdentProf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfNiveau, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfNiveau, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfNiveau, NombreMaxClasses, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfNiveau, CreationManuelle, &TypeInfo_Boolean));

class TNetRelationProfNiveau
    : public TNetXiTrvType<TypeRelationProfNiveau, TypeNetRelationProfNiveau, &TypeInfo_TypeNetRelationProfNiveau> {
  MK_CLASSE(TNetRelationProfNiveau);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfNiveau& ANet, TypeRelationProfNiveau& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfNiveau& AArticle, TypeNetRelationProfNiveau& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationProfNiveau {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
