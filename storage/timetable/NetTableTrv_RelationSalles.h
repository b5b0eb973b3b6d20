#pragma once
// Stored form of RELATIONSALLES (in the base's main file): a room group (itself a room) and one of its rooms, with a
// priority. Every reference is required: a missing target is reported and the row is kept. Layouts and examples:
// storage/people/format-relations-personnels.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_RelationSalles.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationSalles {
  uint32_t Ident;
  uint32_t IdentGroupe;
  uint32_t IdentSalle;
  uint32_t PrioriteSalle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationSalles) == 16 && offsetof(TypeNetRelationSalles, IdentGroupe) == 4 &&
              offsetof(TypeNetRelationSalles, IdentSalle) == 8 && offsetof(TypeNetRelationSalles, PrioriteSalle) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationSalles, MK_CHAMP(TypeNetRelationSalles, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSalles, IdentGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSalles, IdentSalle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSalles, PrioriteSalle, &TypeInfo_Cardinal));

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
