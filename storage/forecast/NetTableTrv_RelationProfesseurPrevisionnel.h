#pragma once
// Stored form of the links of a father forecast teacher to each of its sons (RELATIONPROFESSEURPREVISIONNEL, in the
// main file of the base). Both references are required: a missing article is reported in the row's errors and leaves
// the number 0. Layouts: storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationProfesseurPrevisionnel(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, IdentPere, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentFils, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfesseurPrevisionnel, 12);

class TNetRelationProfesseurPrevisionnel
    : public TNetXiTrvType<TypeRelationProfesseurPrevisionnel, TypeNetRelationProfesseurPrevisionnel,
                           &TypeInfo_TypeNetRelationProfesseurPrevisionnel> {
  MK_CLASSE(TNetRelationProfesseurPrevisionnel);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfesseurPrevisionnel& ANet,
                          TypeRelationProfesseurPrevisionnel& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfesseurPrevisionnel& AArticle, TypeNetRelationProfesseurPrevisionnel& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationProfesseurPrevisionnel {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
