#pragma once
// Stored form of RELATIONSALLES (in the base's main file): a room group (itself a room) and one of its rooms, with a
// priority. Every reference is required: a missing target is reported and the row is kept. Layouts and examples:
// storage/people/format-relations-personnels.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_RelationSalles.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationSalles(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)   \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentSalle, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, PrioriteSalle, &TypeInfo_Cardinal, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationSalles, 16);

class TNetRelationSalles
    : public TNetXiTrvType<TypeRelationSalles, TypeNetRelationSalles, &TypeInfo_TypeNetRelationSalles> {
  MK_CLASSE(TNetRelationSalles);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationSalles& ANet, TypeRelationSalles& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationSalles& AArticle, TypeNetRelationSalles& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationSalles {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
