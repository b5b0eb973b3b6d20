#pragma once
// Stored form of RELATIONPROFAHE (in the base's main file): a teacher and an AHE entry with its duration.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/Duree.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_RelationProfAHE.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationProfAHE(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentAHE, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeDuree, DureeAHE, &TypeInfo_TypeDuree, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfAHE, 20);

class TNetRelationProfAHE
    : public TNetXiTrvType<TypeRelationProfAHE, TypeNetRelationProfAHE, &TypeInfo_TypeNetRelationProfAHE> {
  MK_CLASSE(TNetRelationProfAHE);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfAHE& ANet, TypeRelationProfAHE& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfAHE& AArticle, TypeNetRelationProfAHE& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationProfAHE {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
