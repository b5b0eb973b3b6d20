#pragma once
// Stored form of the components of the groups (RELATIONGROUPECOMPOSANTE, in
// the base's main file): a group and one of its components, a class when
// the stored kind is Classe and a class part for every other kind, both
// ways. An unknown stored kind is reported and read as the first kind (a
// class part then). Layouts and examples:
// storage/administrative-import/format-relations-import-administratif.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationGroupeComposante {
  uint32_t Ident;
  uint32_t IdentGroupe;
  uint32_t IdentComposante;
  TypeGenreRessource GenreComposante;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationGroupeComposante) == 13 && offsetof(TypeNetRelationGroupeComposante, IdentGroupe) == 4 &&
              offsetof(TypeNetRelationGroupeComposante, IdentComposante) == 8 &&
              offsetof(TypeNetRelationGroupeComposante, GenreComposante) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationGroupeComposante, MK_CHAMP(TypeNetRelationGroupeComposante, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeComposante, IdentGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeComposante, IdentComposante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeComposante, GenreComposante, &TypeInfo_TypeGenreRessource));

class TNetRelationGroupeComposante
    : public TNetXiTrvType<TypeRelationGroupeComposante, TypeNetRelationGroupeComposante,
                           &TypeInfo_TypeNetRelationGroupeComposante> {
  MK_CLASSE(TNetRelationGroupeComposante);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationGroupeComposante& ANet, TypeRelationGroupeComposante& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationGroupeComposante& AArticle, TypeNetRelationGroupeComposante& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationGroupeComposante {
 public:
  // Stored from 20.0.0.0 in the integrated base and the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
