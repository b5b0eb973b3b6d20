#pragma once
// Stored form of the links between a division and a training code of the administrative import (RELATIONDIVISIONMEFGEP,
// in the main file of the base). Every reference is required: a missing article is reported in the row's errors and
// leaves the number 0. Layouts: storage/structure/format-relations-classes-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationDivisionMEFGEP(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)     \
  CHAMP(uint32_t, IdentDivision, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDivisionMEFGEP, 12);

class TNetRelationDivisionMEFGEP : public TNetXiTrvType<TypeRelationDivisionMEFGEP, TypeNetRelationDivisionMEFGEP,
                                                        &TypeInfo_TypeNetRelationDivisionMEFGEP> {
  MK_CLASSE(TNetRelationDivisionMEFGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationDivisionMEFGEP& ANet, TypeRelationDivisionMEFGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationDivisionMEFGEP& AArticle, TypeNetRelationDivisionMEFGEP& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationDivisionMEFGEP {
 public:
  // Chooses the format by product kind and version and registers it in the
  // main file.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
