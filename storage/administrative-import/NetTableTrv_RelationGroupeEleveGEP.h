#pragma once
// Stored form of the imported pupils' groups (RELATIONGROUPEELEVEGEP, in the
// base's main file): the imported pupil and group are required. Layouts and
// examples: storage/administrative-import/format-relations-import-administratif.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationGroupeEleveGEP(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)        \
  CHAMP(uint32_t, IdentEleveGEP, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentGroupeGEP, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationGroupeEleveGEP, 12);

class TNetRelationGroupeEleveGEP
    : public TNetXiTrvType<TypeRelationGroupeEleveGEP, TypeNetRelationGroupeEleveGEP,
                           &TypeInfo_TypeNetRelationGroupeEleveGEP> {
  MK_CLASSE(TNetRelationGroupeEleveGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationGroupeEleveGEP& ANet, TypeRelationGroupeEleveGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationGroupeEleveGEP& AArticle, TypeNetRelationGroupeEleveGEP& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationGroupeEleveGEP {
 public:
  // Stored from 20.0.0.0 in the integrated base and the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
