#pragma once
// Stored form of RELATIONPROFAHE (in the base's main file): a teacher and an AHE entry with its duration.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/Duree.h"
#include "tables/people/TableTrv_RelationProfAHE.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationProfAHE {
  uint32_t Ident;
  uint32_t IdentAHE;
  uint32_t IdentProfesseur;
  TypeDuree DureeAHE;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProfAHE) == 20 && offsetof(TypeNetRelationProfAHE, IdentAHE) == 4 &&
              offsetof(TypeNetRelationProfAHE, IdentProfesseur) == 8 &&
              offsetof(TypeNetRelationProfAHE, DureeAHE) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationProfAHE, MK_CHAMP(TypeNetRelationProfAHE, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfAHE, IdentAHE, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfAHE, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfAHE, DureeAHE, &TypeInfo_TypeDuree));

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
