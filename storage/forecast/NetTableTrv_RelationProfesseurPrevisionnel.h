#pragma once
// Stored form of the links of a father forecast teacher to each of its sons (RELATIONPROFESSEURPREVISIONNEL, in the
// main file of the base). Both references are required: a missing article is reported in the row's errors and leaves
// the number 0. Layouts: storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationProfesseurPrevisionnel {
  uint32_t Ident;
  uint32_t IdentPere;
  uint32_t IdentFils;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProfesseurPrevisionnel) == 12 &&
              offsetof(TypeNetRelationProfesseurPrevisionnel, IdentPere) == 4 &&
              offsetof(TypeNetRelationProfesseurPrevisionnel, IdentFils) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationProfesseurPrevisionnel,
                   MK_CHAMP(TypeNetRelationProfesseurPrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfesseurPrevisionnel, IdentPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfesseurPrevisionnel, IdentFils, &TypeInfo_Cardinal));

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
