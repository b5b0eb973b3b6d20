#pragma once
// Stored form of the pairs of class parts (RELATIONPARTIESDECLASSE, in the
// base's main file): both parts are required; whether the pair is required
// and whether a user made it are copied as stored. Layouts and examples:
// storage/administrative-import/format-relations-import-administratif.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationPartiesDeClasse {
  uint32_t Ident;
  uint32_t IdentPartie1;
  uint32_t IdentPartie2;
  Boolean Obligatoire;
  Boolean CreationManuelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationPartiesDeClasse) == 14 && offsetof(TypeNetRelationPartiesDeClasse, IdentPartie1) == 4 &&
              offsetof(TypeNetRelationPartiesDeClasse, IdentPartie2) == 8 &&
              offsetof(TypeNetRelationPartiesDeClasse, Obligatoire) == 12 &&
              offsetof(TypeNetRelationPartiesDeClasse, CreationManuelle) == 13);
MK_TYPEINFO_RECORD(TypeNetRelationPartiesDeClasse, MK_CHAMP(TypeNetRelationPartiesDeClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPartiesDeClasse, IdentPartie1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPartiesDeClasse, IdentPartie2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPartiesDeClasse, Obligatoire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPartiesDeClasse, CreationManuelle, &TypeInfo_Boolean));

class TNetRelationPartiesDeClasse
    : public TNetXiTrvType<TypeRelationPartiesDeClasse, TypeNetRelationPartiesDeClasse,
                           &TypeInfo_TypeNetRelationPartiesDeClasse> {
  MK_CLASSE(TNetRelationPartiesDeClasse);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationPartiesDeClasse& ANet, TypeRelationPartiesDeClasse& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationPartiesDeClasse& AArticle, TypeNetRelationPartiesDeClasse& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationPartiesDeClasse {
 public:
  // Stored from 20.0.0.0 in the integrated base and the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
