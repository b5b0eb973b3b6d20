#pragma once
// Stored form of RELATIONPROFNIVEAU (in the base's main file): a teacher and a level he may teach; the number of
// classes and the duration of the level are worked out in memory and not stored. Every reference is required: a missing
// target is reported and the row is kept. Layouts and examples: storage/people/format-relations-personnels.md. Main thread
// only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationProfNiveau(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)        \
  CHAMP(uint32_t, IdentProf, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, NombreMaxClasses, &TypeInfo_Cardinal, Main) \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfNiveau, 21);

class TNetRelationProfNiveau
    : public TNetXiTrvType<TypeRelationProfNiveau, TypeNetRelationProfNiveau, &TypeInfo_TypeNetRelationProfNiveau> {
  MK_CLASSE(TNetRelationProfNiveau);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfNiveau& ANet, TypeRelationProfNiveau& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfNiveau& AArticle, TypeNetRelationProfNiveau& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationProfNiveau {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
