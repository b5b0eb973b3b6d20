#pragma once
// Stored form of the imported pupils' subjects (RELATIONMATIEREELEVEGEP, in
// the base's main file): the imported pupil and subject are required, the
// rank and election mode are copied as stored. Layouts and examples:
// storage/administrative-import/format-relations-import-administratif.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationMatiereEleveGEP {
  uint32_t Ident;
  uint32_t Rang;
  uint32_t IdentEleveGEP;
  uint32_t IdentMatiereGEP;
  TypeModaliteDElection ModaliteDElection;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationMatiereEleveGEP) == 17 && offsetof(TypeNetRelationMatiereEleveGEP, Rang) == 4 &&
              offsetof(TypeNetRelationMatiereEleveGEP, IdentEleveGEP) == 8 &&
              offsetof(TypeNetRelationMatiereEleveGEP, IdentMatiereGEP) == 12 &&
              offsetof(TypeNetRelationMatiereEleveGEP, ModaliteDElection) == 16);
MK_TYPEINFO_RECORD(TypeNetRelationMatiereEleveGEP, MK_CHAMP(TypeNetRelationMatiereEleveGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveGEP, Rang, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveGEP, IdentEleveGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveGEP, IdentMatiereGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveGEP, ModaliteDElection, &TypeInfo_TypeModaliteDElection));

class TNetRelationMatiereEleveGEP
    : public TNetXiTrvType<TypeRelationMatiereEleveGEP, TypeNetRelationMatiereEleveGEP,
                           &TypeInfo_TypeNetRelationMatiereEleveGEP> {
  MK_CLASSE(TNetRelationMatiereEleveGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationMatiereEleveGEP& ANet, TypeRelationMatiereEleveGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationMatiereEleveGEP& AArticle, TypeNetRelationMatiereEleveGEP& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationMatiereEleveGEP {
 public:
  // Stored from 20.0.0.0 in the integrated base and the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
