#pragma once
// Stored form of RELATIONPROFMATIERE (in the base's main file): a teacher and a subject he teaches.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationProfMatiere(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(uint32_t, IdentProf, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)        \
  CHAMP(Boolean, MatierePrincipale, &TypeInfo_Boolean, Ecriture) \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfMatiere, 14);

class TNetRelationProfMatiere
    : public TNetXiTrvType<TypeRelationProfMatiere, TypeNetRelationProfMatiere, &TypeInfo_TypeNetRelationProfMatiere> {
  MK_CLASSE(TNetRelationProfMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfMatiere& ANet, TypeRelationProfMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfMatiere& AArticle, TypeNetRelationProfMatiere& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationProfMatiere {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
