#pragma once
// Stored form of the imported division structure (RELATIONGROUPEDIVISIONGEP,
// in the base's main file): a row links an imported group (genre
// tgr_GroupeComposante) or an imported division (genre tgr_ClassePartie) to
// an imported division; the genre chooses the table of the first element,
// both ways. An unknown stored genre is reported and read as
// tgr_ClassePartie. Layouts and examples:
// storage/administrative-import/format-relations-import-administratif.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationGroupeDivisionGEP(CHAMP)                                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                  \
  CHAMP(TypeGenreRelationRessourceGEP, GenreRelationRessourceGEP, &TypeInfo_TypeGenreRelationRessourceGEP, Ecriture) \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)                                                             \
  CHAMP(uint32_t, IdentDivision, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationGroupeDivisionGEP, 13);

class TNetRelationGroupeDivisionGEP
    : public TNetXiTrvType<TypeRelationGroupeDivisionGEP, TypeNetRelationGroupeDivisionGEP,
                           &TypeInfo_TypeNetRelationGroupeDivisionGEP> {
  MK_CLASSE(TNetRelationGroupeDivisionGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationGroupeDivisionGEP& ANet, TypeRelationGroupeDivisionGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationGroupeDivisionGEP& AArticle, TypeNetRelationGroupeDivisionGEP& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationGroupeDivisionGEP {
 public:
  // Stored from 20.0.0.0 in the integrated base and the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
