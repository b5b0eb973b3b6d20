#pragma once
// Stored form of the imported pupils' subjects (RELATIONMATIEREELEVEGEP, in
// the base's main file): the imported pupil and subject are required, the
// rank and election mode are copied as stored. Layouts and examples:
// storage/administrative-import/format-relations-import-administratif.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationMatiereEleveGEP(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentEleveGEP, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentMatiereGEP, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeModaliteDElection, ModaliteDElection, &TypeInfo_TypeModaliteDElection, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereEleveGEP, 17);

class TNetRelationMatiereEleveGEP
    : public TNetXiTrvType<TypeRelationMatiereEleveGEP, TypeNetRelationMatiereEleveGEP,
                           &TypeInfo_TypeNetRelationMatiereEleveGEP> {
  MK_CLASSE(TNetRelationMatiereEleveGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationMatiereEleveGEP& ANet, TypeRelationMatiereEleveGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationMatiereEleveGEP& AArticle, TypeNetRelationMatiereEleveGEP& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationMatiereEleveGEP {
 public:
  // Stored from 20.0.0.0 in the integrated base and the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
