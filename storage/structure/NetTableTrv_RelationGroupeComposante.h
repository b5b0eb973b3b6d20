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
#include "storage/common/ChampsStockes.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationGroupeComposante(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentComposante, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeGenreRessource, GenreComposante, &TypeInfo_TypeGenreRessource, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationGroupeComposante, 13);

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
