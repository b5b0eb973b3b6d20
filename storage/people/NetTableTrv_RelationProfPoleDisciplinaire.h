#pragma once
// Stored form of RELATIONPROFPOLEDISCIPLINAIRE (in the base's main file): a teacher and a discipline pole.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationProfPoleDisciplinaire {
  uint32_t Ident;
  uint32_t IdentProf;
  uint32_t IdentPole;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProfPoleDisciplinaire) == 12 &&
              offsetof(TypeNetRelationProfPoleDisciplinaire, IdentProf) == 4 &&
              offsetof(TypeNetRelationProfPoleDisciplinaire, IdentPole) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationProfPoleDisciplinaire,
                   MK_CHAMP(TypeNetRelationProfPoleDisciplinaire, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfPoleDisciplinaire, IdentProf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfPoleDisciplinaire, IdentPole, &TypeInfo_Cardinal));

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
