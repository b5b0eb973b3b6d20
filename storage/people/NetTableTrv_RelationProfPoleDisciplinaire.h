#pragma once
// Stored form of RELATIONPROFPOLEDISCIPLINAIRE (in the base's main file): a teacher and a discipline pole.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationProfPoleDisciplinaire(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)        \
  CHAMP(uint32_t, IdentProf, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentPole, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfPoleDisciplinaire, 12);

class TNetRelationProfPoleDisciplinaire
    : public TNetXiTrvType<TypeRelationProfPoleDisciplinaire, TypeNetRelationProfPoleDisciplinaire,
                           &TypeInfo_TypeNetRelationProfPoleDisciplinaire> {
  MK_CLASSE(TNetRelationProfPoleDisciplinaire);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfPoleDisciplinaire& ANet, TypeRelationProfPoleDisciplinaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfPoleDisciplinaire& AArticle, TypeNetRelationProfPoleDisciplinaire& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationProfPoleDisciplinaire {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
